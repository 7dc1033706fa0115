#include "ui/controls/button.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include "engine/input/input.h"

namespace ui {
namespace {

// A finger may slip this far off the button, which also shrinks away from under it.
constexpr qreal SLACK = 40;

}  // namespace

Button::Button(QQuickItem* parent) : Component(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void Button::SetInteractable(bool isInteractable) {
  if (std::exchange(isInteractable_, isInteractable) != isInteractable) Q_EMIT interactableChanged();
}

void Button::OnDisabled() { EndPress(); }

void Button::mousePressEvent(QMouseEvent*) {
  // An edit in a text field ends first, and may well lock the input.
  if (QQuickItem* focused = window()->activeFocusItem(); focused && focused->inherits("QQuickTextInput"))
    focused->setFocus(false);
  if (!isInteractable_ || !engine::input::Reaches(this)) return;

  pressed = true;
  if (givesFeedback) feedBack_.OnPointerDown();
  OnPress.Raise();
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  if (!IsNear(event->position())) EndPress();
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
  const bool isClick = pressed && IsNear(event->position());
  EndPress();
  if (!isClick || !isInteractable_ || !IsActive() || !engine::input::Reaches(this)) return;

  if (givesFeedback) feedBack_.OnPointerClick();
  const QPointer self(this);
  Q_EMIT clicked();
  if (self) OnClick.Raise();
}

void Button::mouseUngrabEvent() { EndPress(); }

bool Button::IsNear(QPointF point) const {
  return boundingRect().adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(point);
}

void Button::EndPress() {
  if (!pressed) return;
  pressed = false;
  feedBack_.OnPointerExit();
  OnExit.Raise();
}

}  // namespace ui
