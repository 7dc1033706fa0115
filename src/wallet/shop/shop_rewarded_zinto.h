#pragma once

#include "ads/skip_ads_base_button.h"
#include "ui/controls/button.h"
#include "wallet/shop/shop_swipeable.h"

namespace wallet {

// Pays tokens for an ad or a skip-ads credit. After one that fails, it rests until it is prepared again.
class RewardedZintoButton : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int amount READ Amount CONSTANT)
  AUTHORED(ui::Button*, zintoAdsButton)

 public:
  static int Amount() { return 25; }

  // The action is told where on the canvas the reward comes from.
  void ActivateButton(engine::Callback<QPointF> onRewardGiven);
  using SkipAdsBaseButton::CheckButtonCondition;

 protected:
  void OnEnabled() override;
  void PrepareForAds() override;
  void PrepareForSkipAds() override { zintoAdsButton->SetInteractable(true); }

  virtual bool ControlAdWatchable() { return true; }
  virtual void OnAdWatched() {}

 private:
  engine::Task<> OnButtonClicked();
  engine::Task<> OnRewardZintoSuccess(bool isAds);

  engine::Callback<QPointF> onRewardGiven_;
};

// The shop's card, which has no cap.
class ShopRewardedZintoItem : public wallet::RewardedZintoButton, public wallet::IShopSwipeable {
  Q_OBJECT
  QML_ELEMENT

 public:
  QQuickItem* Rect() override { return this; }
};

// A button whose ads are capped. No page holds one at present.
class ShopRewardedZintoButton : public wallet::RewardedZintoButton {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isCapped)

 protected:
  void PrepareForSkipAds() override;
  bool ControlAdWatchable() override;
  void OnAdWatched() override;
};

}  // namespace wallet
