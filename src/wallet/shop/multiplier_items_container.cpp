/*
 * Collects the swipeable cards below it once, then either lays them out as pages or keeps a single
 * one active. With pages, the swiper reports each turn to OnPageChange(), which updates the shown
 * number. Without them, NextOnLadder() picks the card whenever the container is enabled.
 */
#include "wallet/shop/multiplier_items_container.h"

#include "engine/scene/items.h"
#include "engine/scene/stage.h"
#include "wallet/purchases/subscriptions.h"

namespace wallet {

void MultiplierItemsContainer::InitializeUi() {
  swipeables_ = engine::FindBelow<IShopSwipeable>(this);
  int index = 0;
  // With pages, three cards get 0, 1 and 2; without, each gets 0.
  for (IShopSwipeable* card : swipeables_) card->InitSwipeable(havePageMechanic ? index++ : 0, engine::CANVAS_WIDTH);
  if (!havePageMechanic) return;

  pageCount = index;
  shopPageSwiper->Initialize(engine::CANVAS_WIDTH, index, {this, &MultiplierItemsContainer::OnPageChange});
  leftButton->OnClick.Listen(this, &MultiplierItemsContainer::LeftButtonAction);
  rightButton->OnClick.Listen(this, &MultiplierItemsContainer::RightButtonAction);
}

void MultiplierItemsContainer::OnActivated() {
  // The swiper returns to its first page when enabled but does not report that, so the shown
  // number is reset here.
  if (havePageMechanic) return OnPageChange(1);
  const IShopSwipeable* next = NextOnLadder();
  for (IShopSwipeable* card : swipeables_) next == card ? card->Activate() : card->Deactivate();
}

// The one that is running, else the first that was never bought, else the last.
const IShopSwipeable* MultiplierItemsContainer::NextOnLadder() const {
  const QString running = subscriptions::ActiveProductId(backend::SubscriptionId::Multiplier);
  const IShopSwipeable* last = nullptr;
  for (const IShopSwipeable* card : swipeables_) {
    if (!card->IsIapItem()) continue;
    // The order of the cards is the order of the ladder, as the first match wins.
    if (running.isEmpty() ? card->ReturnBoughtCount() == 0 : card->ReturnProductId() == running) return card;
    last = card;
  }
  // A running product that none of the cards sells gives null, and OnActivated() then deactivates
  // them all.
  return running.isEmpty() ? last : nullptr;
}

}  // namespace wallet
