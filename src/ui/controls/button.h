#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button_interaction_feed_back.h"

namespace ui {

// Anything that is tapped. It has no look of its own: see SlabButton and IconButton, or put any items in it.
class Button : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(ui::ButtonInteractionFeedBack* feedBack READ FeedBack CONSTANT)
  SHOWN(bool, pressed)
  // Off for a plain tap area, which neither shrinks nor clicks.
  TUNED(bool, givesFeedback, true)

 public:
  explicit Button(QQuickItem* parent = nullptr);

  // One that is not interactable still keeps presses from what lies behind it.
  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool isInteractable);

  ButtonInteractionFeedBack* FeedBack() { return &feedBack_; }

  engine::Event<> OnPress;
  // The press is over: released, dragged off or taken by a list. It comes before the click.
  engine::Event<> OnExit;
  engine::Event<> OnClick;

 Q_SIGNALS:
  void interactableChanged();
  void clicked();

 protected:
  void OnDisabled() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  bool IsNear(QPointF point) const;
  void EndPress();

  ButtonInteractionFeedBack feedBack_{this};
  bool isInteractable_ = true;
};

}  // namespace ui
