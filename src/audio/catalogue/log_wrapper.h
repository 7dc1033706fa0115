#pragma once

#include <QString>

namespace audio {

// The library's log, filtered by the settings' LogInfo. The levels are no ladder: DEBUG and WARN hide errors.
class LogWrapper {
 public:
  static void Log(const QString& message);
  static void Warning(const QString& message);
  static void Error(const QString& message);
  static bool isSupressed();
};

}  // namespace audio
