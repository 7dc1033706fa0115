/*
 * Keeps a product card in step with the store and the player's subscriptions, and starts its
 * purchase. On being enabled a card subscribes to catalogue, purchase and subscription events, and
 * each of them refreshes the part it affects. The kinds at the end supply their own amounts,
 * reward effect and rules for buying.
 */
#include "wallet/shop/shop_items.h"

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/subscription_status.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "overlays/effects/reward_effect_manager.h"
#include "wallet/purchases/subscriptions.h"

namespace wallet {

ShopType BaseShopItem::ShopType() const {
  // A name that matches no ShopType gives the enum's zero value instead of failing.
  return engine::ParseEnum<foundation::ShopType>(product).value_or(foundation::ShopType{});
}

void BaseShopItem::PurchaseButtonAction() {
  // The rule is asked again at the tap, because canBuy only reflects the last refresh.
  if (!IsItemValidToBuy()) return;
  const QString shopId = ShopId();
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformShopItemClickEventName,
                                          {{"product", shopId.isEmpty() ? QString("null") : shopId}});
  IapManager::BuyIapItem(this);
}

void BaseShopItem::OnEnabled() {
  ListenWhileActive(IapManager::OnItemsInitialized, this, &BaseShopItem::ShowPrice);
  ListenWhileActive(IapManager::OnIapResultedAction, this, &BaseShopItem::CheckPurchaseButton);
  // The amounts are refreshed too, since a multiplier card shows a different number once its
  // subscription runs.
  ListenWhileActive(backend::SubscriptionStatus::OnSubscriptionStatusUpdated, this, [this] {
    SetAmountText();
    CheckPurchaseButton();
  });
  ListenWhileActive(purchaseButton->OnClick, this, &BaseShopItem::PurchaseButtonAction);
  // The listeners only catch later changes, so a card enabled after the catalogue has arrived must
  // read the present state itself.
  ShowPrice();
  SetAmountText();
  CheckPurchaseButton();
}

void BaseShopItem::CheckPurchaseButton() {
  canBuy = IsItemValidToBuy();
  isOwned = IsOwned();
}

QString BaseShopItem::QuantityText(ShopTransactionType kind) const {
  const ShopTypeId* item = IapManager::ReturnShopTypeId(ShopType());
  // A product the shop does not sell counts as 0, the same as one without an item of that kind.
  return engine::NumberText(item ? item->ReturnItemQuantity(kind) : 0, engine::Culture::Invariant);
}

void BaseShopItem::ShowPrice() {
  price = IapManager::ReturnLocalizedItemPriceString(IapManager::ReturnShopTypeId(ShopType()));
}

void ShopZintoItem::PlayPurchaseAnimation() {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  // The effect needs the balance from the player's wallet, so without a player it is left out.
  if (!user) return;
  overlays::RewardEffectManager::Play({.rewardEffectType = overlays::RewardEffectType::ShopZintoPurchase,
                                       .particleSpawnPosition = engine::CanvasCentre(amountText),
                                       .currentBalance = static_cast<float>(user->GameWallet.Zinto)});
}

void ShopBundleItem::SetAmountText() {
  zintoAmount = QuantityText(ShopTransactionType::zinto);
  skipAdsAmount = QuantityText(ShopTransactionType::skip_ads);
  jackpotTicketAmount = QuantityText(ShopTransactionType::jackpot_ticket);
}

// Only a subscription without an end blocks the purchase; one that is running for a limited time
// does not.
bool ShopNoAdsItem::IsItemValidToBuy() const { return !subscriptions::IsInfinite(backend::SubscriptionId::NoAds); }

bool ShopNoAdsItem::IsOwned() const {
  // Once the infinite subscription runs, no card of this kind can be bought, but only the infinite
  // product's card is marked as owned.
  return !IsItemValidToBuy() && ShopType() == foundation::ShopType::infinite_size_noads;
}

}  // namespace wallet
