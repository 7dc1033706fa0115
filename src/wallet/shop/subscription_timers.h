#pragma once

#include "engine/scene/component.h"

namespace wallet {

// How long the multiplier of the card around it lasts, or how much of it is left.
class MultiplierItemsTimeContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The term of the readout and its one argument: the hours it lasts, or the time left while it runs.
  SHOWN(QString, leftTimeTerm)
  SHOWN(QString, leftTimeValue)
  // Says how many hours a bought multiplier lasts.
  AUTHORED(QString, timeInfoKey)

 public:
  static constexpr char LeftTimeKeyString[] = "ShopPageMultiplierLeftTimeText";
  static constexpr char LeftDayLocalizedString[] = "DailyRewardsDayText";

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
  // Dimmed while there is no subscription.
  SHOWN(qreal, canvasAlpha, CanvasDeactivatedAlpha)

 public:
  static constexpr qreal CanvasActivatedAlpha = 1.0;
  static constexpr qreal CanvasDeactivatedAlpha = 0.6;
  static constexpr char LeftDayLocalizedString[] = "DailyRewardsDayText";

 protected:
  void OnEnabled() override;

 private:
  void Refresh();
};

}  // namespace wallet
