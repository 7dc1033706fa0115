/*
 * Puts the level in front of each message, wraps warnings and errors in colour markup, and passes
 * them to the engine's info log while a switch is on. The switch starts on outside production, and
 * SetLogState overrides it.
 */
#include "foundation/core/custom_logger.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "foundation/core/environment.h"

namespace foundation {
namespace {

struct State {
  bool isEnabled = Environment() != EnvironmentType::PROD;
};

}  // namespace

void CustomLogger::Log(const QString& message, LogLevel logLevel) {
  // One arg call fills both places, so a "%1" inside the message is left as it is.
  if (engine::PerRun<State>().isEnabled) engine::log::Info(QString("[%1]: %2").arg(engine::NameOf(logLevel), message));
}

void CustomLogger::LogWarning(const QString& message) {
  Log("<color=yellow>" + message + "</color>", LogLevel::Warning);
}

void CustomLogger::LogError(const QString& message) { Log("<color=red>" + message + "</color>", LogLevel::Error); }

void CustomLogger::SetLogState(bool isEnabled) { engine::PerRun<State>().isEnabled = isEnabled; }

}  // namespace foundation
