#pragma once

#include <QtGlobal>
#include <atomic>

namespace engine {

// The device's two clocks. They outlive a run of the app and may be read from any thread.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  virtual qint64 UtcMilliseconds() const = 0;
  // Never goes back, and counts through suspend.
  virtual qint64 UptimeMilliseconds() const = 0;

  static const DeviceClock& System();
};

// A clock that moves only when it is told to.
class SteppedClock final : public DeviceClock {
 public:
  explicit SteppedClock(qint64 utcMilliseconds) : startedAt_(utcMilliseconds) {}

  qint64 UtcMilliseconds() const override { return startedAt_ + UptimeMilliseconds(); }
  qint64 UptimeMilliseconds() const override { return microseconds_ / 1000; }

  void Advance(double seconds) { microseconds_ += qRound64(seconds * 1e6); }

 private:
  const qint64 startedAt_;
  std::atomic<qint64> microseconds_ = 0;
};

}  // namespace engine
