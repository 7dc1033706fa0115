#pragma once

#include "engine/scene/component.h"

namespace wallet {

// How long the multiplier of the card around it lasts, or how much of it is left.
class MultiplierItemsTimeContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, hours)
  // Empty unless it is running.
  SHOWN(QString, leftTime)

 public:
  void ActivateTimer();
  void DeactivateTimer();

 protected:
  void OnEnabled() override;

 private:
  void Refresh();

  bool isTimerActive_ = false;
};

class NoAdsItemsTimeContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isInfinite)
  // Empty unless it is running and has an end.
  SHOWN(QString, leftTime)

 protected:
  void OnEnabled() override;

 private:
  void Refresh();
};

}  // namespace wallet
