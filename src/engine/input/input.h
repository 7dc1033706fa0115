#pragma once

#include <QPointF>
#include <functional>
#include <vector>

#include "engine/core/event.h"

class QEvent;
class QQuickItem;

namespace engine::input {

// Two plain switches, not counters. Input passes only while both are on; the Sheet layer is above them.
enum class Gate { App, Connection };
void SetGate(Gate gate, bool isOpen);
bool IsOpen(Gate gate);
// Whether the switches let input through to this item.
bool Reaches(const QQuickItem* item);

// The frontmost item that would take a press at this canvas point, or null.
QQuickItem* ControlAt(QPointF canvasPoint);

struct Touch {
  enum class Phase { Began, Moved, Ended };

  Phase phase;
  int finger;          // the mouse is finger 0
  QPointF position;    // on the canvas
  bool isOverControl;  // it began on something that takes presses
};

// Raw touches, also those that land on a button, raised at the start of a frame. A touch that the switches let begin
// always ends, also when they close or the window loses focus.
inline Event<Touch> OnTouch;
// The same for every touch, whatever the switches say.
inline Event<Touch> OnUngatedTouch;
// The touches of OnTouch that are down, oldest first.
const std::vector<Touch>& HeldTouches();

// Off, only the first finger counts. On, the left and right arrow keys are two more, on the canvas's halves.
void SetMultiTouch(bool isOn);

// Escape or the back key, while the switches are on.
inline Event<> OnBack;
// F12, whatever they say.
inline Event<> OnDebugKey;

namespace detail {
// Looks at an event of the window, and calls `deliver` unless it must not reach the items.
bool Route(QEvent* event, const std::function<bool()>& deliver);
void RaisePending();
void EndAllTouches();
}  // namespace detail

}  // namespace engine::input
