/*
 * Finds what a product holds by matching the name of a kind against the backend's item names; both
 * getters turn a missing item into 0.
 */
#include "wallet/purchases/shop_type_id.h"

#include <algorithm>

namespace wallet {

float ShopTypeId::ReturnItemQuantity(ShopTransactionType kind) const {
  const auto* item = Item(kind);
  return item ? item->ItemQuantity : 0;
}

float ShopTypeId::ReturnItemDurationHours(ShopTransactionType kind) const {
  const auto* item = Item(kind);
  return item ? item->DurationHours : 0;
}

// The pointer leads into iapProductItemList, so it must not outlive a call to AddIapProductItem(),
// which may move the items.
const backend::IapProductItem* ShopTypeId::Item(ShopTransactionType kind) const {
  const auto item = std::ranges::find(iapProductItemList, engine::NameOf(kind), &backend::IapProductItem::ItemName);
  return item == iapProductItemList.end() ? nullptr : &*item;
}

}  // namespace wallet
