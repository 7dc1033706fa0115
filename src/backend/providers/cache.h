#pragma once

#include <QObject>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/time/routine.h"

namespace backend {

// A list of the backend's. Missing, as after a failed fetch, is not the same as empty.
template <class Row>
using Rows = std::optional<std::vector<Row>>;

template <class Row, class Key, class Field>
std::optional<Row> FirstWith(const Rows<Row>& rows, Field Row::*field, const Key& key) {
  if (!rows) return std::nullopt;
  const auto row = std::ranges::find(*rows, key, field);
  return row == rows->end() ? std::nullopt : std::optional(*row);
}

// What a read does that finds nothing cached while another is fetching.
enum class Overlap { FetchAgain, Wait };

// One answer of the backend, fetched at the first read and kept. Nothing expires.
template <class T>
class Cache : public QObject {
 public:
  using Value = std::optional<T>;
  // Asks the backend, and on success stores the answer in the cache.
  using Fetcher = engine::Task<> (*)(Cache&);

  static constexpr int DELAY_MS = 50;

  Cache(Fetcher fetch, Overlap overlap) : fetch_(fetch), overlap_(overlap) {}

  // A read that only waited for another's fetch does not call back, and does not try again when that one failed.
  engine::Task<Value> Read(engine::Callback<const Value&> onRead = {}) {
    if (!IsFresh() && isFetching_) {
      while (!IsFresh() && isFetching_) co_await engine::RealSeconds(DELAY_MS / 1000.f);
      co_return value;
    }
    if (!IsFresh()) co_await Fetch();
    const Value read = value;
    onRead(read);
    co_return read;
  }

  // Whatever is cached.
  engine::Task<> Fetch() {
    isFetching_ = overlap_ == Overlap::Wait;
    co_await fetch_(*this);
    isFetching_ = false;
  }

  Value value;
  // While this is set, reads pass over the value. It is for the fetcher to clear.
  bool isForced = false;

 private:
  bool IsFresh() const { return value && !isForced; }

  Fetcher fetch_;
  Overlap overlap_;
  bool isFetching_ = false;
};

template <class Row>
using RowCache = Cache<std::vector<Row>>;

}  // namespace backend
