/*
 * Starts the program: reads the command line, lays the settings together, claims the data folder,
 * connects to the display, starts the app and runs the event loop. An exception on the way ends up
 * in main, which prints its message as one line and returns a failure code.
 */
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/program/launch.h"
#include "engine/io/storage.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"

namespace {

int Complain(const char* why) {
  std::fprintf(stderr, "zinto: %s\n", why);
  return EXIT_FAILURE;
}

// Without a display Qt prints several lines and aborts.
std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv) {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
    // Other messages are dropped while the application is being made. A fatal one ends the process
    // here, before Qt can abort.
    if (type == QtFatalMsg) std::_Exit(Complain("There is no display to open a window on."));
  });
  // Qt keeps the reference to argc, so it must be a variable that outlives the application, as
  // Run's own does.
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(nullptr);
  return application;
}

app::CommandLine ReadCommandLine(int argc, char** argv) {
  // A core application needs no display, so help and version work without one. It is gone on
  // return, since Qt allows only one application object at a time.
  const QCoreApplication withoutDisplay(argc, argv);
  return app::ParseCommandLine(QCoreApplication::arguments());
}

int Run(int argc, char** argv) {
  const app::CommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.reply) return std::puts(qUtf8Printable(*commandLine.reply)) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;

  const engine::Json settings = app::LoadSettings(commandLine.settingsFile);
  // Declared before the application and the started app, so it is released after both are gone and
  // the folder stays claimed during shutdown.
  const auto lock = app::ClaimDataFolder(commandLine.dataFolder);

  app::PrepareQt();
  const auto application = ConnectToDisplay(argc, argv);
  QGuiApplication::setApplicationName("Zinto");
  QGuiApplication::setWindowIcon(QIcon(QPixmap(engine::AssetPath("App/art/icon.svg"))));

  const app::StartedApp started = app::StartApp(settings, commandLine.dataFolder);
  engine::Stage::Current().setTitle("Zinto");
  started.runtime->Show();
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  engine::EndOnSignals();
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    return Complain(error.what());
  }
}
