#pragma once

#include "engine/scene/component.h"

namespace platform {

// A name as the duel's screens show it: at most 16 characters, then "...".
QString DuelDisplayName(const QString& name);

// The search for a rival. Its template is DuelLoadingCanvasView, for Layer::Loading; it starts hidden.
class DuelLoadingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, userAvatarIcon)
  SHOWN(QString, userDisplayName)
  SHOWN(QString, rivalAvatarIcon)
  SHOWN(QString, rivalDisplayName)
  SHOWN(bool, isRivalFound)
  AUTHORED(QObject*, loadingAnimator)

 public:
  // Over when the canvas has gone again.
  engine::Task<> ActivateCanvas();
  void DeactivateCanvas();

  // For the timeline, in this order.
  Q_INVOKABLE void OnRivalFindingStarted();
  Q_INVOKABLE void OnRivalFound();
  Q_INVOKABLE void OnLoadingCompleted() { DeactivateCanvas(); }

 protected:
  void OnDisabled() override { engine::StopAnimation(loadingAnimator); }

 private:
  void ArrangeCanvas();
  void SetUserDisplayNameText();
  void SetRivalDisplayNameText();
  engine::Routine AnimateFindingRivalCoroutine();
};

}  // namespace platform
