#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace server {

// The source of draws and made-up data; never of tokens. A seed gives the same values with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Both ends are included.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
  }

  // From 0 up to, but not including, 1.
  double Fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

  template <class List>
  const auto& Pick(const List& list) {
    return list.at(static_cast<std::size_t>(Between(0, std::ssize(list) - 1)));
  }

  template <class Item>
  void Shuffle(std::vector<Item>& items) {
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[engine_() % left]);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace server
