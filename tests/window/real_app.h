#pragma once

#include <QImage>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

#include "app/program/launch.h"

namespace window {

// The app as the program starts it, in a window of its own and in real time, with the robot's player: a veteran, whom
// no lesson or guide stops on the way into a game. Points are in canvas units.
class RealApp {
 public:
  // The window opens at the top right of the screen, out of the way of others, which open at its top left.
  explicit RealApp(const QString& dataFolder);
  ~RealApp();

  // Lets the app run until the condition holds; false when it has not within that many seconds.
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  void RunFor(double seconds);
  // Once it is shown, uncovered, unlocked and at rest.
  bool Tap(const QString& path, double seconds);

  // Draws the app as it stands, without moving it on, and reads back what the display shows of the window: the
  // pixels that the X server holds, not a picture that the app drew for itself.
  QImage Look();

 private:
  void SendMouse(QEvent::Type type, QPointF point);

  std::unique_ptr<QLockFile> lock_;
  app::StartedApp started_;
};

}  // namespace window
