#pragma once

#include <QLockFile>
#include <QStringList>
#include <memory>
#include <optional>

#include "engine/io/json.h"
#include "engine/runtime.h"
#include "server/local_server.h"

// What must be in place before a window opens. Each of these throws a std::runtime_error that says, in one line,
// what is wrong.
namespace app {

struct CommandLine {
  QString dataFolder;
  QString settingsFile;
  // The help or the version, when that is all that was asked for.
  std::optional<QString> reply;
};

CommandLine ParseCommandLine(const QStringList& arguments);

// The shipped settings with the file, if one is named, laid over them.
engine::Json LoadSettings(const QString& file);

// Makes the folder, and keeps other instances out of it for as long as the lock lives. Waits a few seconds for one
// that is closing.
std::unique_ptr<QLockFile> ClaimDataFolder(const QString& folder);

// Null unless the environment is LOCAL.
std::unique_ptr<server::LocalServer> StartLocalBackend(const engine::Json& settings, const QString& dataFolder);

// How Qt is to draw and load QML; before the application object exists.
void PrepareQt();

// The app started as the program starts it, its window not yet shown. The runtime goes before the backend.
struct StartedApp {
  std::unique_ptr<server::LocalServer> backend;
  std::unique_ptr<engine::Runtime> runtime;
};
StartedApp StartApp(const engine::Json& settings, const QString& dataFolder);

}  // namespace app
