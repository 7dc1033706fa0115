/*
 * Declares the bonus control, which remembers the last claim and the offer made for it, and acts
 * on its button only while an offer stands.
 */
#pragma once

#include "ads/skip_ads_base_button.h"
#include "rewards/daily/daily_rules.h"
#include "ui/controls/button.h"

namespace rewards {

// The bonus for an ad, or a skip-ads credit, that follows a claimed day.
class DailyRewardAdController : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, infoTerm, "Rewards/ComeBack")
  SHOWN(QString, currency, "token")
  SHOWN(bool, isClickAvailable)
  AUTHORED(ui::Button*, adsButton)

 public:
  // Starts a new offer and replaces the former one, whether or not that was used.
  void ActivateController(const ClaimedAmounts& claimed);
  void ResetUi();

  // Raised after the payment call; the calendar answers it with confetti.
  engine::Event<> OnRewardGiven;

 protected:
  void OnCreated() override { adsButton->OnClick.Listen(this, &DailyRewardAdController::AdsButtonAction); }

 private:
  engine::Task<> AdsButtonAction();
  void OnRewardSuccess();
  void OnRewardFail(bool isFromAds);
  void GiveReward();

  ClaimedAmounts claimed_;
  DailyRewardAdType type_ = DailyRewardAdType::None;
  // The starting value is never used for an ad, as each offer sets its own placement.
  ads::RewardedType rewardedType_ = ads::RewardedType::DailyRewardsDoubleZinto;
};

}  // namespace rewards
