/*
 * Fills a multiplier card from the player's subscription and from backend amounts that arrive
 * later. Each refresh of the amounts starts two independent tasks, which set their properties when
 * their answers come in. Each refresh of the button also starts or stops the display of the time
 * left.
 */
#include "wallet/shop/shop_multiplier_item.h"

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/iap_product_items_status.h"
#include "backend/providers/scratch_card_provider.h"
#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "wallet/purchases/subscriptions.h"

namespace wallet {

using backend::SubscriptionId;
using backend::ZintoClientApi;

int ShopMultiplierItem::ReturnBoughtCount() const {
  // The count is kept in the preferences per product id; MultiplierItemsContainer looks for a 0
  // here to find the next card to offer.
  return foundation::PlayerPrefsManager::ReturnIapBoughtItemCount(ShopId());
}

// A running multiplier subscription blocks every card of this kind, not just the one that was
// bought.
bool ShopMultiplierItem::IsItemValidToBuy() const { return !subscriptions::IsActive(SubscriptionId::Multiplier); }

bool ShopMultiplierItem::IsOwned() const {
  // ActiveProductId() is empty when nothing runs, so the first check keeps a card whose own id is
  // empty from matching it.
  return !IsItemValidToBuy() && subscriptions::ActiveProductId(SubscriptionId::Multiplier) == ShopId();
}

void ShopMultiplierItem::SetAmountText() {
  // The tasks do not check the client themselves, so without a player they are not started and the
  // old amounts stay.
  if (!ZintoClientApi::StaticClient()) return;
  ShowMaxAmount();
  ShowScratchAmount();
}

void ShopMultiplierItem::CheckPurchaseButton() {
  // The base has to run first, because it sets the isOwned that decides about the timer.
  BaseShopItem::CheckPurchaseButton();
  *isOwned ? multiplierItemsTimeContainer->ActivateTimer() : multiplierItemsTimeContainer->DeactivateTimer();
}

engine::Task<> ShopMultiplierItem::ShowMaxAmount() {
  const auto limit = co_await ZintoClientApi::StaticClient()->ScratchCardProvider->GetScratchCardLimit(ShopId());
  maxAmount = limit ? limit->MaxAmount : 0;
}

engine::Task<> ShopMultiplierItem::ShowScratchAmount() {
  if (IsOwned()) {
    scratchAmount =
        QString::number(co_await ZintoClientApi::StaticClient()->ScratchCardProvider->GetScratchCardAmount());
  } else {
    scratchAmount = engine::NumberText(co_await backend::IapProductItemsStatus::GetItemQuantity(ShopId()));
  }
}

}  // namespace wallet
