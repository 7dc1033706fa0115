#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace ball {

// Objects made once and used again; their QObject parent owns them. An object is handed out to one user at a time:
// a second return of the same object, or a return of one that was never pulled, does nothing and says so.
template <class T>
class Pool {
 public:
  using Make = std::function<T*()>;

  Pool(Make make, int createdInAdvance) : make_(std::move(make)) {
    for (int index = 0; index < createdInAdvance; ++index) Add();
  }

  T& Pull() {
    const auto waiting = std::ranges::find_if(entries_, [](const Entry& entry) { return !entry.isOut; });
    Entry& entry = waiting != entries_.end() ? *waiting : Add();
    entry.isOut = true;
    return *entry.object;
  }

  bool Return(const T& object) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.object == &object; });
    if (found == entries_.end() || !found->isOut) return false;
    found->isOut = false;
    return true;
  }

  bool IsOut(const T& object) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.object == &object && entry.isOut; });
  }

  template <class Function>
  void ForEach(Function function) const {
    for (const Entry& entry : entries_) function(*entry.object);
  }
  int Size() const { return static_cast<int>(entries_.size()); }
  int OutCount() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& entry) { return entry.isOut; }));
  }

 private:
  struct Entry {
    T* object;
    bool isOut = false;
  };

  Entry& Add() { return entries_.emplace_back(Entry{make_(), false}); }

  Make make_;
  std::vector<Entry> entries_;
};

}  // namespace ball
