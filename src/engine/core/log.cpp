/*
 * Passes every line through one function, which hands it to the sink if one is set and otherwise
 * to a Qt logging category.
 */
#include "engine/core/log.h"

#include <QLoggingCategory>
#include <mutex>

namespace engine::log {
namespace {

Q_LOGGING_CATEGORY(console, "zinto", QtWarningMsg)

std::recursive_mutex sinkMutex;
Sink currentSink;

void Write(Level level, const QString& message) {
  // Held while the sink runs, so lines from several threads reach it one at a time. The mutex is
  // recursive, so a sink may itself log without locking up.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    currentSink(level, message);
  } else if (level == Level::Info) {
    qCInfo(console).noquote() << message;
  } else if (level == Level::Warning) {
    qCWarning(console).noquote() << message;
  } else {
    qCCritical(console).noquote() << message;
  }
}

}  // namespace

void Info(const QString& message) { Write(Level::Info, message); }
void Warning(const QString& message) { Write(Level::Warning, message); }
void Error(const QString& message) { Write(Level::Error, message); }
void Fault(const QString& message) { Write(Level::Fault, message); }

void SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

}  // namespace engine::log
