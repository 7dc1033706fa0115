/*
 * Runs the engine frame by frame on a stepped clock and works it through mouse, key and focus
 * events sent to the Stage. Start builds the Camera and then the Runtime; whatever lets time pass
 * ends up in Step, apart from the jump in Minimise. Waits and taps look at the screen between
 * frames and end in Fail, which throws, when their time is up. Log lines gather in Record, and the
 * destructor turns the faults that are left into test failures.
 */
#include "tests/robot/rig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/text/terms.h"
#include "tests/robot/camera.h"
#include "tests/robot/sight.h"

namespace robot {
namespace {

using engine::Stage;
using engine::log::Level;

constexpr double FRAME_SECONDS = 1.0 / engine::FRAME_RATE;
constexpr qint64 FIRST_INSTANT = 1'773'136'800'000;  // 10 March 2026, 10:00 UTC
constexpr qreal RESTING_DRIFT = 3;                   // canvas units a frame: a pulsing button counts as at rest

// Rounds to the nearest frame, so less than half a frame gives 0: Wait then does nothing, while
// MoveTo still takes 1.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / FRAME_SECONDS)); }

// In memory where that is to be had, because every write of the app waits for the disk.
QString ScratchPattern() {
  return (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/zinto-XXXXXX";
}

// Warnings and critical messages become faults, which fail the test at its end. A fatal one is
// only printed, as Qt ends the program right after it.
void FailOnQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
    fprintf(stderr, "%s\n", qUtf8Printable(message));
  } else if (!message.contains("XDG_RUNTIME_DIR")) {
    engine::log::Fault(message);
  }
}

// The nearest view that can scroll the item further into sight, and how far.
std::pair<QQuickItem*, QPointF> ScrollNeededFor(QQuickItem* item) {
  const QRectF place = engine::CanvasRect(item);
  std::pair<QQuickItem*, QPointF> outermost;
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool()) continue;
    const QPointF away = engine::CanvasRect(view).center() - place.center();
    // The distance is how far the content has to move to bring the item to the view's centre. With
    // the centre at x 500 and the item at 100 it is 400: the content moves right, unless the view
    // is at its beginning. Up to 80 units off counts as near enough.
    const auto canMove = [view](qreal distance, const char* atStart, const char* atEnd) {
      return std::abs(distance) > 80 && !view->property(distance > 0 ? atStart : atEnd).toBool();
    };
    const QPointF pull(canMove(away.x(), "atXBeginning", "atXEnd") ? away.x() : 0,
                       canMove(away.y(), "atYBeginning", "atYEnd") ? away.y() : 0);
    // A view further out replaces one found before, so the outermost that can still move is
    // returned, or null when none can.
    if (!pull.isNull()) outermost = {view, pull};
  }
  return outermost;
}

}  // namespace

Target Text(const QString& text) {
  // The cast picks the constructor for an item, as a bare nullptr would be ambiguous. Path and
  // item stay empty, and the text alone tells the target.
  Target target(static_cast<QQuickItem*>(nullptr));
  target.text = text;
  return target;
}

Target Term(const QString& key) { return Text(engine::terms::Text(key)); }

Rig::Rig(std::uint64_t seed) : seed_(seed), scratch_(ScratchPattern()), clock_(FIRST_INSTANT) {
  QDir().mkpath(DataFolder());
  engine::log::SetSink([this](Level level, const QString& line) { Record(level, line); });
  qInstallMessageHandler(&FailOnQtWarning);
}

// The engine stops while the sink is still in place, so that faults logged on the way down count
// too. The sink holds this and must go before the rig does.
Rig::~Rig() {
  Stop();
  qInstallMessageHandler(nullptr);
  engine::log::SetSink({});
  faults_.removeDuplicates();
  for (const QString& fault : faults_) ADD_FAILURE() << qUtf8Printable(fault);
}

void Rig::Start() {
  Stop();
  hasQuit_ = isPressed_ = false;
  camera_ = std::make_unique<Camera>();
  // Seed 1 gives the first run 1000 and the next 1001, so runs get seeds of their own, the same
  // ones whenever the test is repeated.
  runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
      .dataFolder = DataFolder(),
      .settings = settings,
      .localAddress = localAddress,
      .seed = seed_ * 1000 + runs_++,
      .clock = &clock_,
      .renderControl = &camera_->Control(),
      .makesInSteps = makesInSteps,
  });

  engine::Device& device = engine::Device::Current();
  device.locale = QLocale(QLocale::English, QLocale::UnitedStates);
  device.quit = [this](int) { hasQuit_ = true; };
  device.openUrl = [this](const QUrl& url) {
    openedLinks_ << url.toString();
    return true;
  };
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(&Stage::Current(), &focus);
}

// The runtime goes before the camera, whose render control it was given. Before the first start
// both are null and nothing happens.
void Rig::Stop() {
  if (camera_) camera_->Detach();
  runtime_.reset();
  camera_.reset();
}

void Rig::Restart() { Start(); }

void Rig::Step(int frames) {
  if (!runtime_) throw Failure("The rig has not been started.");
  for (int frame = 0; frame < frames; ++frame) {
    engine::http::Settle([this] { return HeldRequests(); });
    QCoreApplication::sendPostedEvents();
    // Without a running event loop, deleteLater takes effect only when these events are asked for
    // by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.Advance(FRAME_SECONDS);
    // Once the app has quit its frames are no longer run, but the clock goes on, so that Tap still
    // comes to its deadline.
    if (hasQuit_) continue;
    QElapsedTimer timer;
    timer.start();
    runtime_->Step(FRAME_SECONDS);
    // Items are laid out even in a frame that is not drawn, because searches and taps go by their
    // places.
    camera_->Control().polishItems();
    if (!onFrame) continue;
    const double logicMs = timer.nsecsElapsed() / 1e6;
    if (drawsFrames && Camera::HasDisplay()) Render();
    onFrame(logicMs, timer.nsecsElapsed() / 1e6);
  }
}

void Rig::Wait(float seconds) { Step(FramesIn(seconds)); }

void Rig::WaitUntil(const QString& what, const std::function<bool()>& condition, float bound) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= FramesIn(bound)) Fail(QString("Waited %1 s for %2.").arg(bound).arg(what));
    Step();
  }
}

QQuickItem* Rig::WaitFor(const Target& target, float bound) {
  WaitUntil(
      sight::Describe(target), [&] { return Sees(target); }, bound);
  return Find(target);
}

void Rig::WaitUntilGone(const Target& target, float bound) {
  WaitUntil(
      sight::Describe(target) + " to go", [&] { return !Sees(target); }, bound);
}

// Looks once a frame for a match without an obstacle, and taps when its visible centre has moved
// at most RESTING_DRIFT since the look before: (2, 1) makes 3 and counts as at rest, (2, 2) makes
// 4 and does not. So even a still target takes two looks. Matches include items out of view, since
// those can be scrolled to. The last obstacle goes into the failure.
void Rig::Tap(const Target& target, float bound) {
  QString obstacle;
  std::optional<QPointF> lastPlace;
  const auto patience = [&] { return clock_.UptimeMilliseconds() + std::lround(bound * 1000); };
  for (qint64 deadline = patience(); clock_.UptimeMilliseconds() <= deadline; Step()) {
    const auto matches = sight::Matches(target);
    const auto free = std::ranges::find_if(matches, [](QQuickItem* item) { return sight::Obstacle(item).isEmpty(); });
    if (free == matches.end()) {
      obstacle = matches.empty() ? "it is not shown" : sight::Obstacle(matches.front());
      if (!matches.empty() && ClearTheWay(obstacle)) {
        // Closing what was in the way took time of its own, so the target gets its full patience
        // again.
        deadline = patience();
        continue;
      }
      if (!matches.empty()) ScrollTowards(matches.front());
      lastPlace.reset();
      continue;
    }
    const QPointF place = sight::VisiblePart(*free).center();
    if (lastPlace && (place - *lastPlace).manhattanLength() <= RESTING_DRIFT) return TapAt(place);
    obstacle = "it keeps moving";
    lastPlace = place;
  }
  Fail(QString("Could not tap %1 within %2 s: %3.").arg(sight::Describe(target)).arg(bound).arg(obstacle));
}

void Rig::ScrollTowards(QQuickItem* item) {
  const auto [view, pull] = ScrollNeededFor(item);
  if (!view || sight::VisiblePart(view).isEmpty()) return;
  const QRectF area = sight::VisiblePart(view);
  const QQuickItem* control = engine::input::ControlAt(area.center());
  // The press lands in the middle of the view, so it must not reach a control that lies over it
  // from outside.
  if (!engine::input::Reaches(view) || (control != view && !view->isAncestorOf(control))) return;

  // Keeps the finger inside the view. At a height of 880 and a pull of -900 the stroke is -400,
  // which ends 40 short of the edge; Tap's next rounds do the rest.
  const QPointF stroke(std::clamp(pull.x(), -area.width() / 2.2, area.width() / 2.2),
                       std::clamp(pull.y(), -area.height() / 2.2, area.height() / 2.2));
  Press(area.center());
  MoveTo(area.center() + stroke, 0.15f);
  Wait(0.15f);  // a finger that has come to rest does not flick
  Release();
}

bool Rig::CanTap(const Target& target) const {
  return std::ranges::any_of(sight::Matches(target), [](QQuickItem* item) { return sight::Obstacle(item).isEmpty(); });
}

void Rig::TapAt(QPointF point) {
  Press(point);
  Release();
}

void Rig::Press(QPointF point) {
  if (isPressed_) Release();
  pointer_ = point;
  isPressed_ = true;
  SendMouse(QEvent::MouseButtonPress);
  Step();
}

void Rig::MoveTo(QPointF point, float seconds) {
  const QPointF from = pointer_;
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Reckoned from the start each time, so the last frame lands on the point: 100 units in 4
    // frames go 25, 50, 75, 100.
    pointer_ = from + (point - from) * frame / frames;
    SendMouse(QEvent::MouseMove);
    Step();
  }
}

void Rig::Release() {
  // Cleared before the event is sent, as a release names the buttons that are still down after it.
  isPressed_ = false;
  SendMouse(QEvent::MouseButtonRelease);
  Step();
}

void Rig::Drag(QPointF from, QPointF to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Rig::SendMouse(QEvent::Type type) {
  const QPointF place = Stage::Current().Canvas()->mapToScene(pointer_);
  QMouseEvent event(type, place, place, place, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    isPressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(static_cast<quint64>(clock_.UptimeMilliseconds()) + 1);  // lists measure flicks by it
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

void Rig::SendKey(QEvent::Type type, int key, const QString& text) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

// Goes by whole code points, so a character of two UTF-16 units, such as an emoji, arrives in one
// key event. The whole text falls within one frame.
void Rig::Type(const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    SendKey(QEvent::KeyPress, Qt::Key_unknown, QString::fromUcs4(&character, 1));
    SendKey(QEvent::KeyRelease, Qt::Key_unknown, {});
  }
  Step();
}

void Rig::KeyDown(Qt::Key key) {
  SendKey(QEvent::KeyPress, key, {});
  Step();
}

void Rig::KeyUp(Qt::Key key) {
  SendKey(QEvent::KeyRelease, key, {});
  Step();
}

void Rig::PressKey(Qt::Key key) {
  KeyDown(key);
  KeyUp(key);
}

void Rig::Minimise(double seconds) {
  // A request that the server was let go of, or one that the app made last, reaches it before the clock jumps.
  engine::http::Settle([this] { return HeldRequests(); });
  QFocusEvent lost(QEvent::FocusOut);
  QCoreApplication::sendEvent(&Stage::Current(), &lost);
  isPressed_ = false;
  runtime_->SetInBackground(true);
  clock_.Advance(seconds);
  runtime_->SetInBackground(false);
  QFocusEvent regained(QEvent::FocusIn);
  QCoreApplication::sendEvent(&Stage::Current(), &regained);
  Step();
}

void Rig::Resize(QSize windowSize) {
  Stage::Current().resize(windowSize);
  Step();
}

std::vector<QQuickItem*> Rig::FindAll(const Target& target) const {
  auto matches = sight::Matches(target);
  std::erase_if(matches, std::not_fn(&sight::IsInView));
  return matches;
}

QQuickItem* Rig::Find(const Target& target) const {
  const auto matches = FindAll(target);
  return matches.empty() ? nullptr : matches.front();
}

QPointF Rig::CentreOf(const Target& target) { return engine::CanvasCentre(WaitFor(target)); }

QString Rig::TextOf(const Target& target) { return sight::TextsIn(WaitFor(target)).join(' '); }

QStringList Rig::AllTexts() const { return sight::TextsIn(Stage::Current().Canvas()); }

std::vector<QQuickItem*> Rig::Tappables() const {
  auto controls = sight::Controls();
  std::erase_if(controls, [](QQuickItem* item) { return !sight::Obstacle(item).isEmpty(); });
  return controls;
}

void Rig::Render() { camera_->Draw(Stage::Current()); }

QImage Rig::Draw() {
  if (!Camera::HasDisplay()) return {};
  // Particles and 3D scenes take a few passes to build what they draw.
  for (int pass = 0; pass < 3; ++pass) {
    Render();
    QCoreApplication::sendPostedEvents();
  }
  return camera_->Picture();
}

void Rig::Screenshot(const QString& name) {
  const QImage picture = Draw();
  const QDir folder(QCoreApplication::applicationDirPath() + "/screenshots");
  if (!picture.isNull() && folder.mkpath(".")) picture.save(folder.filePath(name + ".png"));
}

QQuickItem* Rig::ShowItem(const QByteArray& qml, engine::Layer layer) {
  if (!runtime_) Start();
  auto* source = new QQmlComponent(&runtime_->Qml(), &runtime_->Qml());
  source->setData("import QtQuick\nimport Zinto.Engine\n" + qml, QUrl("qrc:/Test.qml"));
  QQuickItem* item = source->isReady() ? engine::Instantiate(source, engine::LayerItem(layer)) : nullptr;
  if (!item) Fail("The piece of QML did not load: " + source->errorString());
  return item;
}

void Rig::Record(Level level, const QString& line) {
  const std::lock_guard lock(logMutex_);
  log_ << line;
  if (level == Level::Fault) faults_ << line;
  if (qEnvironmentVariableIsSet("ZINTO_LOG")) fprintf(stderr, "%s\n", qUtf8Printable(line));
}

bool Rig::HasLogged(const QString& fragment) const {
  const std::lock_guard lock(logMutex_);
  return !log_.filter(fragment).isEmpty();
}

QStringList Rig::TakeFaults() {
  const std::lock_guard lock(logMutex_);
  return std::exchange(faults_, {});
}

void Rig::Fail(const QString& why) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Names of parametrised tests hold slashes, which would make folders: suite All/Duel with test
  // Wins/3 gives failed-All-Duel.Wins-3.
  const QString name =
      test ? QString("failed-%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '-') : "failed";
  Screenshot(name);
  const QString report = QString("%1\nOn the screen: %2\nSee screenshots/%3.png; ZINTO_LOG=1 prints the log.")
                             .arg(why, AllTexts().join(" | "), name);
  throw Failure(report.toStdString());
}

}  // namespace robot
