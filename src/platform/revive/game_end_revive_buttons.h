#pragma once

#include "ads/skip_ads_base_button.h"
#include "ui/controls/button.h"

namespace platform {

class GameEndReviveCanvas;

// Pays for a revive with tokens.
class GameEndReviveZintoButton : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, fee)
  AUTHORED(ui::Button*, reviveWithZintoButton)

 public:
  void ActivateButton(GameEndReviveCanvas* canvas);

 protected:
  void OnEnabled() override;

 private:
  engine::Task<> ReviveWithZintoButtonAction();

  QPointer<GameEndReviveCanvas> canvas_;
  float gameReviveZintoFeeAmount_ = 0;
};

// Pays for a revive with a skip-ads credit, or else with an ad.
class GameEndReviveRewardedButton : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, adsButton)

 public:
  void ActivateButton(GameEndReviveCanvas* canvas);

 protected:
  void OnEnabled() override;
  void PrepareForAds() override;
  void PrepareForSkipAds() override { adsButton->SetInteractable(true); }

 private:
  engine::Task<> AdsButtonAction();
  engine::Routine OfferAgainWhenLoaded();

  QPointer<GameEndReviveCanvas> canvas_;
};

}  // namespace platform
