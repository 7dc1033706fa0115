/*
 * Keeps the time readouts of the multiplier cards and of the no-ads pack up to date. Both
 * containers listen to the countdown event while they are active and rebuild their shown values in
 * Refresh, so a subscription that runs out changes its readout at the next event. The multiplier's
 * timer flag is the one piece of state that Refresh takes from earlier calls.
 */
#include "wallet/shop/subscription_timers.h"

#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "platform/platform_manager.h"
#include "wallet/purchases/iap_manager.h"
#include "wallet/purchases/subscriptions.h"
#include "wallet/shop/shop_swipeable.h"

namespace wallet {

using backend::SubscriptionId;
using platform::PlatformManager;

void MultiplierItemsTimeContainer::ActivateTimer() {
  isTimerActive_ = true;
  Refresh();
}

void MultiplierItemsTimeContainer::DeactivateTimer() {
  isTimerActive_ = false;
  Refresh();
}

void MultiplierItemsTimeContainer::OnEnabled() {
  ListenWhileActive(PlatformManager::OnCountDown, this, &MultiplierItemsTimeContainer::Refresh);
}

void MultiplierItemsTimeContainer::Refresh() {
  const auto* card = engine::FindAbove<IShopSwipeable>(this);
  const ShopTypeId* item = card ? IapManager::ReturnShopTypeId(card->ReturnProductId()) : nullptr;
  // An inactive timer leaves this empty, so it takes the same branch as a subscription with no
  // time left and shows the duration.
  const QString left =
      isTimerActive_ ? subscriptions::LeftTimeText(SubscriptionId::Multiplier, LeftDayLocalizedString) : QString();
  // Without time left it reads as not running.
  if (left.isEmpty()) {
    leftTimeTerm = timeInfoKey;
    leftTimeValue = engine::NumberText(item ? item->ReturnItemDurationHours(ShopTransactionType::multiplier) : 0,
                                       engine::Culture::Invariant);
  } else {
    leftTimeTerm = QString(LeftTimeKeyString);
    leftTimeValue = left;
  }
}

void NoAdsItemsTimeContainer::OnEnabled() {
  ListenWhileActive(PlatformManager::OnCountDown, this, &NoAdsItemsTimeContainer::Refresh);
  // A purchase result shows without waiting for the next countdown.
  ListenWhileActive(IapManager::OnIapResultedAction, this, &NoAdsItemsTimeContainer::Refresh);
  Refresh();
}

void NoAdsItemsTimeContainer::Refresh() {
  isInfinite = subscriptions::IsInfinite(SubscriptionId::NoAds);
  leftTime = *isInfinite ? QString() : subscriptions::LeftTimeText(SubscriptionId::NoAds, LeftDayLocalizedString);
  // An infinite subscription has no time text either, so emptiness alone would dim it.
  canvasAlpha = *isInfinite || !(*leftTime).isEmpty() ? CanvasActivatedAlpha : CanvasDeactivatedAlpha;
}

}  // namespace wallet
