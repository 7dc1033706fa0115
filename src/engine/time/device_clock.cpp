/*
 * Reads the system's wall clock and boot clock behind one shared DeviceClock.
 */
#include "engine/time/device_clock.h"

#include <QDateTime>
#include <ctime>

namespace engine {
namespace {

class SystemClock final : public DeviceClock {
 public:
  qint64 UtcMilliseconds() const override { return QDateTime::currentMSecsSinceEpoch(); }

  qint64 UptimeMilliseconds() const override {
    timespec now{};
    // CLOCK_MONOTONIC would stand still during suspend.
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Cut to whole milliseconds: 2 s and 345'678'901 ns give 2345.
    return qint64{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
  }
};

}  // namespace

const DeviceClock& DeviceClock::System() {
  static const SystemClock CLOCK;
  return CLOCK;
}

}  // namespace engine
