#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <random>

namespace engine {

// A seeded source that gives the same draws on every platform. Rules take one as an argument.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

  // From min up to, but not including, max; min when the range is empty.
  int Int(int min, int max);
  // Both ends included, in either order.
  float Float(float from, float to);

  template <class Range>
  void Shuffle(Range& range) {
    for (int count = static_cast<int>(std::size(range)); count > 1; --count) {
      std::iter_swap(std::begin(range) + count - 1, std::begin(range) + Int(0, count));
    }
  }

  // The range must not be empty.
  template <class Range>
  const auto& Pick(const Range& range) {
    return *std::next(std::begin(range), Int(0, static_cast<int>(std::size(range))));
  }

  // Fixes the next draws, each as a position from 0 (the lowest value) to 1 (the highest).
  void Script(std::initializer_list<double> positions) { script_.insert(script_.end(), positions); }

 private:
  double Position();

  std::mt19937_64 generator_;
  std::deque<double> script_;
};

// The source of everything that is drawn in play.
Random& PlayRandom();

// From the system's secure generator, for keys and ids.
QByteArray SecureBytes(int count);
// 36 characters, lower case, with hyphens.
QString NewGuid();

}  // namespace engine
