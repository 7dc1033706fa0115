#pragma once

#include <QString>

#include "engine/core/named_enum.h"

namespace foundation {

NAMED_ENUM(LogLevel, Info = 0, Warning, Error);

// The app's own log, which is off in production. Every level goes to the engine's plain channel. For the main thread.
class CustomLogger {
 public:
  static void Log(const QString& message, LogLevel logLevel = LogLevel::Info);
  static void LogWarning(const QString& message);
  static void LogError(const QString& message);
  static void SetLogState(bool isEnabled);
};

}  // namespace foundation
