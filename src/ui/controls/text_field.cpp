/*
 * Turns the focus of the input item into select and end events. A touch elsewhere and LeaveEdit
 * both take the focus away, but only the touch lets FollowFocus report the end.
 */
#include "ui/controls/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/items.h"

namespace ui {

using engine::input::Touch;

QString TextField::Text() const { return input->property("text").toString(); }

void TextField::SetText(const QString& text) { input->setProperty("text", text); }

void TextField::BeginEdit() { input->forceActiveFocus(); }

void TextField::LeaveEdit() {
  // Cleared first, so that FollowFocus finds no change when the focus goes and raises nothing.
  isEditing_ = false;
  if (input) input->setFocus(false);
}

// The item's own focus, not the active one: switching to another window does not end an edit.
void TextField::OnCreated() { connect(input, &QQuickItem::focusChanged, this, &TextField::FollowFocus); }

void TextField::OnEnabled() {
  ListenWhileActive(engine::input::OnTouch, this, [this](Touch touch) {
    const bool isElsewhere = !engine::CanvasRect(this).contains(touch.position);
    if (isEditing_ && touch.phase == Touch::Phase::Began && isElsewhere) input->setFocus(false);
  });
}

void TextField::FollowFocus(bool hasFocus) {
  // An inactive field still records its new state but stays silent.
  if (std::exchange(isEditing_, hasFocus) == hasFocus || !IsActive()) return;
  if (hasFocus) return OnSelect.Raise();
  OnEndEdit.Raise(Text());
  OnDeselect.Raise();
}

}  // namespace ui
