#include "app/program/launch.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

#include "app/app.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace app {
namespace {

// A start right after the last one was told to end finds it still closing, for a fraction of a second.
constexpr int LOCK_PATIENCE_MS = 5000;
constexpr const char* DATABASE = "/backend.sqlite";

[[noreturn]] void Refuse(const QString& why) { throw std::runtime_error(why.toStdString()); }

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  const QString standardFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zinto";
  const QCommandLineOption dataFolder("data-dir", "Keep data in DIR instead of " + standardFolder + '.', "DIR",
                                      standardFolder);
  const QCommandLineOption settings("settings", "Lay the JSON file FILE over the shipped settings.", "FILE");
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption version({"v", "version"}, "Show the version.");

  QCommandLineParser parser;
  parser.setApplicationDescription("Seven skill games, in free play, tournaments and duels.");
  parser.addOptions({dataFolder, settings, help, version});
  if (!parser.parse(arguments)) Refuse(parser.errorText() + " Try --help.");
  if (!parser.positionalArguments().isEmpty())
    Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'. Try --help.");

  if (parser.isSet(help)) return {.reply = parser.helpText().trimmed()};
  if (parser.isSet(version)) return {.reply = "zinto " + engine::AppVersion()};
  if (parser.value(dataFolder).isEmpty()) Refuse("--data-dir needs a folder.");
  return {.dataFolder = QDir(parser.value(dataFolder)).absolutePath(), .settingsFile = parser.value(settings)};
}

engine::Json LoadSettings(const QString& file) {
  engine::Json settings = engine::ShippedSettings();
  if (file.isEmpty()) return settings;

  QFile source(file);
  if (!source.open(QIODevice::ReadOnly))
    Refuse(QString("Cannot read the settings file %1: %2.").arg(file, source.errorString()));
  const auto changes = engine::ParseJson(source.readAll());
  if (!changes || !changes->is_object()) Refuse(QString("The settings file %1 is not a JSON object.").arg(file));
  settings.merge_patch(*changes);
  return settings;
}

std::unique_ptr<QLockFile> ClaimDataFolder(const QString& folder) {
  if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  auto lock = std::make_unique<QLockFile>(folder + "/lock");
  // A lock is stale once no process holds it. The age serves for one that is too damaged to name its process, and
  // Qt never removes one that is really held.
  lock->setStaleLockTime(1);
  if (lock->tryLock(LOCK_PATIENCE_MS)) return lock;
  Refuse((lock->error() == QLockFile::LockFailedError ? "Another Zinto is using the data folder "
                                                      : "Cannot write to the data folder ") +
         folder + '.');
}

std::unique_ptr<server::LocalServer> StartLocalBackend(const engine::Json& settings, const QString& dataFolder) {
  if (settings.value("environment", engine::Json()) != "LOCAL") return nullptr;
  return std::make_unique<server::LocalServer>(server::Options{
      .database = QFile::encodeName(dataFolder + DATABASE).toStdString(),
      .secrets = server::Secrets::FromSettings(settings),
  });
}

void PrepareQt() {
  // The engine decides when to draw, on its own thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  // Qt's cache of compiled QML can outlive a rebuild.
  if (ZINTO_CHECKED) qputenv("QML_DISABLE_DISK_CACHE", "1");
}

StartedApp StartApp(const engine::Json& settings, const QString& dataFolder) {
  StartedApp started;
  started.backend = StartLocalBackend(settings, dataFolder);
  started.runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
      .dataFolder = dataFolder,
      .settings = settings,
      .localAddress = started.backend ? QString::fromStdString(started.backend->BaseUrl()).chopped(1) : QString(),
  });
  // The local backend stands in for a server that keeps its data, so a new one beside a signed-in player is a loss.
  if (started.backend && started.backend->HasMadeItsDatabase() &&
      foundation::PlayerPrefsManager::AuthenticationStatus() != foundation::AuthenticationStatus::NotSignedIn) {
    engine::log::Warning("The local backend's database " + dataFolder + DATABASE +
                         " was missing or empty, though a player has signed in here: it has begun a new one, and the "
                         "player starts again with a new record.");
  }
  Start();
  return started;
}

}  // namespace app
