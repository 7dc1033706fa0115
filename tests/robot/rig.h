#pragma once

#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/time/routine.h"

// So that a failed comparison shows the text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

namespace robot {

class Camera;

// What the rig throws when it cannot do as it is told. It has saved a screenshot by then.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something on the screen: an objectName, or names nested as "TopBar/Profile", or a text, or an item in hand.
struct Target {
  Target(const char* path) : path(path) {}
  Target(QString path) : path(std::move(path)) {}
  Target(QQuickItem* item) : item(item) {}

  QString path;
  QString text;
  QPointer<QQuickItem> item;
};
Target Text(const QString& text);
Target Term(const QString& key);

// The engine on a scratch folder with a seed and a stepped clock, worked by real pointer and key events. It starts
// with an empty stage; the Robot puts the app on it. Points are in canvas units, and times in seconds of app time.
// A QML warning or a logged fault fails the test.
class Rig {
 public:
  static constexpr float PATIENCE = 20;

  explicit Rig(std::uint64_t seed = 1);
  virtual ~Rig();

  // The folder, the clock and the settings last from one run to the next.
  virtual void Start();
  void Stop();
  void Restart();
  engine::Json settings = engine::ShippedSettings();
  QString localAddress;
  QString DataFolder() const { return scratch_.filePath("data"); }
  engine::SteppedClock& Clock() { return clock_; }

  void Step(int frames = 1);
  void Wait(float seconds);
  void WaitUntil(const QString& what, const std::function<bool()>& condition, float bound = PATIENCE);
  QQuickItem* WaitFor(const Target& target, float bound = PATIENCE);
  void WaitUntilGone(const Target& target, float bound = PATIENCE);

  template <class T, engine::detail::Lifetime LIFETIME>
  T Await(const engine::Coroutine<T, LIFETIME>& task, float bound = PATIENCE) {
    WaitUntil(
        "the task to end", [&] { return !task.IsRunning(); }, bound);
    return task.operator co_await().await_resume();
  }

  // Waits until the target is in view (scrolling to it), at rest, uncovered and unlocked, then taps it.
  void Tap(const Target& target, float bound = PATIENCE);
  bool CanTap(const Target& target) const;
  // These do not look first.
  void TapAt(QPointF point);
  void Press(QPointF point);
  void MoveTo(QPointF point, float seconds = 0);
  void Release();
  void Drag(QPointF from, QPointF to, float seconds = 0.3f);
  void Type(const QString& text);
  void KeyDown(Qt::Key key);
  void KeyUp(Qt::Key key);
  void PressKey(Qt::Key key);
  void Back() { PressKey(Qt::Key_Escape); }
  // Sends the app to the background and brings it back that much later.
  void Minimise(double seconds);
  void Resize(QSize windowSize);

  // Only what a person could see counts: not hidden, transparent, at scale 0, clipped away or off the canvas.
  bool Sees(const Target& target) const { return Find(target) != nullptr; }
  QQuickItem* Find(const Target& target) const;
  std::vector<QQuickItem*> FindAll(const Target& target) const;
  QPointF CentreOf(const Target& target);
  // The texts in it, joined by blanks.
  QString TextOf(const Target& target);
  QStringList AllTexts() const;
  // Everything that would take a tap now.
  std::vector<QQuickItem*> Tappables() const;

  // For measuring: each frame's own work in milliseconds, undrawn and, where drawsFrames is set and there is a display,
  // drawn as well (else the two are equal).
  std::function<void(double logicMs, double drawnMs)> onFrame;
  bool drawsFrames = false;
  // Set before the start: large templates are made over several frames, as in the app, whose frames are then
  // measured as they are; what tests see then depends on how fast the machine is.
  bool makesInSteps = false;

  // To build/<preset>/screenshots/<name>.png; nothing without a display.
  void Screenshot(const QString& name);
  QImage Draw();
  // Draws one frame and keeps no picture. It needs a display.
  void Render();

  // Puts a piece of QML on the stage. QtQuick and Zinto.Engine are imported.
  template <class T = QQuickItem>
  T* Show(const QByteArray& qml, engine::Layer layer = engine::Layer::Hub) {
    return qobject_cast<T*>(ShowItem(qml, layer));
  }

  bool HasLogged(const QString& fragment) const;
  // Hands over the faults so far, for a test that expects them.
  QStringList TakeFaults();
  const QStringList& OpenedLinks() const { return openedLinks_; }
  bool HasQuit() const { return hasQuit_; }

  [[noreturn]] void Fail(const QString& why);

 protected:
  bool IsRunning() const { return runtime_ != nullptr; }
  std::uint64_t Seed() const { return seed_; }
  virtual int HeldRequests() const { return 0; }
  // A tap's target is covered by what the app opened by itself: true once that has been closed, as a person would.
  virtual bool ClearTheWay(const QString& /*obstacle*/) { return false; }

 private:
  QQuickItem* ShowItem(const QByteArray& qml, engine::Layer layer);
  void SendMouse(QEvent::Type type);
  void SendKey(QEvent::Type type, int key, const QString& text);
  void ScrollTowards(QQuickItem* item);
  void Record(engine::log::Level level, const QString& line);

  const std::uint64_t seed_;
  int runs_ = 0;
  QTemporaryDir scratch_;
  engine::SteppedClock clock_;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<engine::Runtime> runtime_;
  QPointF pointer_;
  bool isPressed_ = false;
  QStringList openedLinks_;
  bool hasQuit_ = false;

  mutable std::mutex logMutex_;
  QStringList log_;
  QStringList faults_;
};

}  // namespace robot
