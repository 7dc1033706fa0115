#pragma once

#include <optional>
#include <vector>

#include "backend/api/models/store.h"
#include "foundation/enums.h"
#include "sdk/store.h"

namespace wallet {

using foundation::ShopType;

// What a product can hold. The backend names its items as these members are named.
NAMED_ENUM(ShopTransactionType, zinto = 1, skip_ads, jackpot_ticket, no_ads, multiplier);

// One product: how the store knows it, and what the backend sells under it.
struct ShopTypeId {
  ShopType shopType{};
  QString shopId{};
  sdk::ProductType productType{};
  std::optional<sdk::Product> Product{};
  std::vector<backend::IapProductItem> iapProductItemList{};

  void Describe(auto& field) { field("shopType", shopType)("shopId", shopId)("productType", productType); }

  void AddIapProductItem(const backend::IapProductItem& item) { iapProductItemList.push_back(item); }
  void AddIapProduct(std::optional<sdk::Product> product) { Product = std::move(product); }

  // Of the first item of that kind; 0 when there is none.
  float ReturnItemQuantity(ShopTransactionType kind) const;
  float ReturnItemDurationHours(ShopTransactionType kind) const;
  bool IsShopContainsTransaction(ShopTransactionType kind) const { return Item(kind) != nullptr; }

 private:
  const backend::IapProductItem* Item(ShopTransactionType kind) const;
};

}  // namespace wallet
