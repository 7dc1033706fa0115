#pragma once

#include <QString>
#include <functional>

// Safe to call from any thread. Info lines are printed only with QT_LOGGING_RULES=zinto.info=true.
namespace engine::log {

enum class Level { Info, Warning, Error, Fault };

void Info(const QString& message);
void Warning(const QString& message);
// Something failed that may fail: a request, a damaged file.
void Error(const QString& message);
// A mistake of ours: a missing term or asset, an uncaught exception. The app goes on, but a test fails.
void Fault(const QString& message);

// Takes the lines instead of the console. An empty sink gives them back.
using Sink = std::function<void(Level, const QString&)>;
void SetSink(Sink sink);

}  // namespace engine::log
