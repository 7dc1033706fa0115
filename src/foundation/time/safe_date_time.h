#pragma once

#include <QDateTime>

#include "engine/time/routine.h"

namespace foundation {

// The clock of every rule about days and deadlines: the world-time service's UTC, moved on by the device's uptime.
// Until that has answered, or when it fails, it is the device's UTC. For the main thread.
class SafeDateTime {
 public:
  static void Initialize();
  // Takes the service's time only from an answer that came within the time-out by the uptime, placed at the middle of
  // its round trip; a slower one is asked again. While one fetch is under way, a second call gives that one.
  static engine::Task<> FetchDate();

  static QDateTime UtcNow();
  // In milliseconds, since the clock's first use.
  static float RealTimeSinceStartup();
};

}  // namespace foundation
