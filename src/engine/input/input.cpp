/*
 * Stands between the window's events and its items. Route decides whether an event is delivered,
 * and a result of true without a call to deliver means it was swallowed. On the way, presses,
 * moves and releases are tracked as fingers and queued; RaisePending later hands the queue to the
 * listeners, so they are not called in the middle of event delivery. Two gates block input except
 * on the Sheet layer. The state lives for one run.
 */
#include "engine/input/input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/input/hit_test.h"
#include "engine/scene/stage.h"

namespace engine::input {
namespace {

using Phase = Touch::Phase;

constexpr int MOUSE_FINGER = 0;
constexpr int LEFT_KEY_FINGER = 1;
constexpr int RIGHT_KEY_FINGER = 2;
// Screen points are numbered from here, so point 0 is finger 3 and cannot clash with the mouse or
// the arrow keys.
constexpr int FIRST_SCREEN_FINGER = 3;

struct Finger {
  Touch touch;
  // Settled when the touch begins and copied into each later change, so a gate that closes or
  // opens midway does not split a touch.
  bool hasPassedGates;
};

struct State {
  bool isAppGateOpen = true;
  bool isConnectionGateOpen = true;
  bool isMultiTouch = false;
  bool isBackPending = false;
  std::vector<Finger> down;     // as the window knows them
  std::vector<Finger> pending;  // changes not yet raised
  std::vector<Touch> held;      // as the listeners know them
};

State& Now() { return PerRun<State>(); }

bool AreGatesOpen() { return Now().isAppGateOpen && Now().isConnectionGateOpen; }

bool IsOnSheet(const QQuickItem* item) { return item && LayerItem(Layer::Sheet)->isAncestorOf(item); }

QPointF OnCanvas(const QEventPoint& point) { return Stage::Current().Canvas()->mapFromScene(point.scenePosition()); }

// Records a change only if it fits what is down: a finger that is down cannot begin again, and one
// that is not down cannot move or end. A mouse moving with no button pressed is therefore ignored.
void Track(Phase phase, int id, QPointF position) {
  State& state = Now();
  const auto finger = std::ranges::find(state.down, id, [](const Finger& each) { return each.touch.finger; });
  const bool isDown = finger != state.down.end();

  if (phase == Phase::Began && !isDown && (state.isMultiTouch || state.down.empty())) {
    const QQuickItem* control = ControlAt(position);
    // A touch that begins on the sheet is never entered as down, so its moves and its end are
    // dropped as well.
    if (IsOnSheet(control)) return;
    state.down.push_back({{phase, id, position, control != nullptr}, AreGatesOpen()});
    state.pending.push_back(state.down.back());
  } else if (phase != Phase::Began && isDown) {
    finger->touch.phase = phase;
    finger->touch.position = position;
    // The queue gets a copy of each change, so a press and release that both arrive before the
    // next raise are still both reported.
    state.pending.push_back(*finger);
    if (phase == Phase::Ended) state.down.erase(finger);
  }
}

void TrackPoint(const QEventPoint& point, int finger) {
  // A touch event lists all its points, also those that have not changed.
  if (point.state() == QEventPoint::Stationary) return;
  const Phase phase = point.state() == QEventPoint::Pressed    ? Phase::Began
                      : point.state() == QEventPoint::Released ? Phase::Ended
                                                               : Phase::Moved;
  Track(phase, finger, OnCanvas(point));
}

bool RoutePointer(QPointerEvent* event, const std::function<bool()>& deliver) {
  if (event->isSinglePointEvent()) {
    const Qt::MouseButton button = static_cast<QSinglePointEvent*>(event)->button();
    // Moves and wheel turns carry no button and go on; presses and releases of the other buttons
    // are swallowed.
    if (button != Qt::NoButton && button != Qt::LeftButton) return true;
    if (event->type() != QEvent::Wheel) TrackPoint(event->point(0), MOUSE_FINGER);
  } else {
    for (const QEventPoint& point : event->points()) TrackPoint(point, FIRST_SCREEN_FINGER + point.id());
  }

  // Just the events that pick a new target are checked against the gates. Moves and releases are
  // delivered regardless, so an item that was pressed before a gate closed still gets its release.
  const bool seeksTarget = event->isBeginEvent() || event->type() == QEvent::Wheel;
  if (!seeksTarget) return deliver();
  if (!Reaches(ControlAt(OnCanvas(event->point(0))))) return true;
  // Has to live until delivery is over, since Qt looks for the target during that call.
  const CollapsedItemShield shield;
  return deliver();
}

bool RouteKey(QKeyEvent* event, const std::function<bool()>& deliver) {
  const bool isPress = event->type() == QEvent::KeyPress;
  const int key = event->key();
  if (key == Qt::Key_Escape || key == Qt::Key_Back) {
    if (IsOnSheet(Stage::Current().activeFocusItem())) return deliver();
    // Kept as a flag, so several presses before the next raise count as one.
    if (isPress && !event->isAutoRepeat() && AreGatesOpen()) Now().isBackPending = true;
    return true;
  }
  if (key == Qt::Key_F12) {
    if (isPress && !event->isAutoRepeat()) OnDebugKey.Raise();
    return true;
  }
  if (Now().isMultiTouch && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    const bool isLeft = key == Qt::Key_Left;
    const QPointF position(CANVAS_WIDTH * (isLeft ? 0.25 : 0.75), Stage::Current().Canvas()->height() * 0.6);
    // A repeat may come as a release and a press, which would end the touch while the key is still
    // held.
    if (!event->isAutoRepeat())
      Track(isPress ? Phase::Began : Phase::Ended, isLeft ? LEFT_KEY_FINGER : RIGHT_KEY_FINGER, position);
    return true;
  }
  return !Reaches(Stage::Current().activeFocusItem()) || deliver();
}

}  // namespace

void SetGate(Gate gate, bool isOpen) {
  (gate == Gate::App ? Now().isAppGateOpen : Now().isConnectionGateOpen) = isOpen;
}

bool IsOpen(Gate gate) { return gate == Gate::App ? Now().isAppGateOpen : Now().isConnectionGateOpen; }

bool Reaches(const QQuickItem* item) { return AreGatesOpen() || IsOnSheet(item); }

const std::vector<Touch>& HeldTouches() { return Now().held; }

// Acts only on the change from on to off; setting the same value again leaves the touches alone.
void SetMultiTouch(bool isOn) {
  // The release of a held arrow key would no longer be heard.
  if (std::exchange(Now().isMultiTouch, isOn) && !isOn) detail::EndAllTouches();
}

bool detail::Route(QEvent* event, const std::function<bool()>& deliver) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return RoutePointer(static_cast<QPointerEvent*>(event), deliver);
    case QEvent::MouseButtonDblClick:  // its press has come already
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return RouteKey(static_cast<QKeyEvent*>(event), deliver);
    case QEvent::FocusOut:
    case QEvent::TouchCancel:
      EndAllTouches();
      // The item that holds the mouse would otherwise go on waiting for a release that may not
      // come.
      if (QQuickItem* grabber = Stage::Current().mouseGrabberItem()) grabber->ungrabMouse();
      return deliver();
    default:
      return deliver();
  }
}

void detail::EndAllTouches() {
  // Walks a copy, because Track erases each ended finger from the list.
  for (const Finger& finger : std::vector(Now().down)) Track(Phase::Ended, finger.touch.finger, finger.touch.position);
}

void detail::RaisePending() {
  State& state = Now();
  // The queue is emptied first, so changes that listeners cause, for example by turning
  // multi-touch off, wait for the next call.
  for (const auto& [touch, hasPassedGates] : std::exchange(state.pending, {})) {
    if (hasPassedGates) {
      // The held list is updated before the event is raised: a listener already finds a new touch
      // in HeldTouches, and no longer finds an ended one.
      const auto known = std::ranges::find(state.held, touch.finger, &Touch::finger);
      if (known == state.held.end()) {
        state.held.push_back(touch);
      } else if (touch.phase == Phase::Ended) {
        state.held.erase(known);
      } else {
        *known = touch;
      }
      OnTouch.Raise(touch);
    }
    OnUngatedTouch.Raise(touch);
  }
  // The flag is cleared even if a gate has closed since the key was pressed, so that press is
  // dropped and not raised later.
  if (std::exchange(state.isBackPending, false) && AreGatesOpen()) OnBack.Raise();
}

}  // namespace engine::input
