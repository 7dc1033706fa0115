/*
 * Passes a message on to the engine's log only when the configured level is in that method's list.
 */
#include "audio/catalogue/log_wrapper.h"

#include <algorithm>

#include "audio/cadenzo.h"
#include "engine/core/log.h"

namespace audio {
namespace {

using enum CadenzoLogInfo;

// Reads the settings anew for each message, so a changed level applies from the next one.
bool LevelIsAmong(std::initializer_list<CadenzoLogInfo> levels) {
  return std::ranges::count(levels, Cadenzo::Settings().AudioService.LogInfo) > 0;
}

}  // namespace

void LogWrapper::Log(const QString& message) {
  if (LevelIsAmong({VERBOSE, DEBUG})) engine::log::Info(message);
}

void LogWrapper::Warning(const QString& message) {
  if (LevelIsAmong({VERBOSE, DEBUG, WARN})) engine::log::Warning(message);
}

void LogWrapper::Error(const QString& message) {
  if (LevelIsAmong({VERBOSE, ERROR})) engine::log::Error(message);
}

bool LogWrapper::isSupressed() { return LevelIsAmong({SURPRESS}); }

}  // namespace audio
