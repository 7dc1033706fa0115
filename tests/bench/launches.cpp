/*
 * Times how long a start takes by running this same program again as a child process. TimeChild
 * starts the clock, passes the moment by name and waits for "ready" on the child's output. In the
 * child, RunUntil shows a bare window or the whole app, and Announce prints that word and ends the
 * event loop once the moment has come.
 */
#include "tests/bench/launches.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "app/program/launch.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "platform/platform_manager.h"

namespace bench {
namespace {

// Holds for each single wait, so a child may run longer than this in all.
constexpr int CHILD_PATIENCE_MS = 60'000;
// The hub moment can be noticed about this much late.
constexpr int POLL_MS = 5;

const char* NameOf(Moment moment) {
  switch (moment) {
    case Moment::BareFirstFrame:
      return "bare-first-frame";
    case Moment::AppFirstFrame:
      return "app-first-frame";
    case Moment::HubTakesInput:
      return "hub-takes-input";
  }
  return "";
}

void Announce() {
  std::puts("ready");
  // Output to a pipe is buffered, so without the flush the word could reach the parent only at
  // exit, and the shutdown would be timed too.
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

// The smallest Qt Quick window, drawn the way the app draws.
int ShowBareWindow() {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick\nimport QtQuick.Window\nWindow { width: 540; height: 960; visible: true; "
      "Rectangle { anchors.fill: parent; color: '#3a2394' } }",
      QUrl());
  const std::unique_ptr<QObject> window(component.create());
  auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
  // Also the way out when the component could not be created, as the cast of a null pointer gives
  // null.
  if (!quickWindow) return EXIT_FAILURE;
  // Later frames raise the signal again, so the connection ends after the first. The signal can
  // come from the render thread, and the window as context brings the call to the window's own
  // thread.
  QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, &Announce, Qt::SingleShotConnection);
  return QGuiApplication::exec();
}

// As the program starts, with the stage watched for the moment.
int RunApp(Moment moment, const QString& dataFolder) {
  // Kept in a local until the event loop has returned.
  const auto lock = app::ClaimDataFolder(dataFolder);
  const app::StartedApp started = app::StartApp(app::LoadSettings({}), dataFolder);
  started.runtime->Show();
  QTimer poll;
  if (moment == Moment::AppFirstFrame) {
    QObject::connect(&engine::Stage::Current(), &QQuickWindow::frameSwapped, &poll, &Announce,
                     Qt::SingleShotConnection);
  } else {
    QObject::connect(&poll, &QTimer::timeout, [] {
      const bool isAtHub =
          platform::PlatformManager::CurrentPlatformState() == foundation::PlatformState::PlatformGames;
      // Being at the hub is not enough, as the input gate must be open too.
      if (isAtHub && engine::input::IsOpen(engine::input::Gate::App)) Announce();
    });
    poll.start(POLL_MS);
  }
  return QGuiApplication::exec();
}

}  // namespace

int RunUntil(Moment moment, int argc, char** argv, const QString& dataFolder) {
  // Comes before the application object, since some Qt settings count only if they are made before
  // it.
  app::PrepareQt();
  const QGuiApplication application(argc, argv);
  return moment == Moment::BareFirstFrame ? ShowBareWindow() : RunApp(moment, dataFolder);
}

std::optional<double> TimeChild(Moment moment, const QString& dataFolder) {
  QProcess child;
  // Forwards the error output alone, which leaves the standard output to be read here.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  // Started before the child, so creating the process is part of the time.
  timer.start();
  child.start(QCoreApplication::applicationFilePath(), {"--until", NameOf(moment), "--data-dir", dataFolder});
  std::optional<double> seconds;
  // Ends without a time if the child exits or stays silent for the whole patience. Output without
  // the word just starts the next wait.
  while (!seconds && child.waitForReadyRead(CHILD_PATIENCE_MS)) {
    if (child.readAll().contains("ready")) seconds = timer.nsecsElapsed() / 1e9;
  }
  if (!child.waitForFinished(CHILD_PATIENCE_MS)) child.kill();
  return seconds;
}

// Compares with the names that TimeChild passes, so both directions share one table. An unknown
// name gives nullopt.
std::optional<Moment> MomentNamed(const QString& name) {
  for (const Moment moment : {Moment::BareFirstFrame, Moment::AppFirstFrame, Moment::HubTakesInput}) {
    if (name == NameOf(moment)) return moment;
  }
  return std::nullopt;
}

}  // namespace bench
