#pragma once

#include "backend/api/models/store.h"
#include "backend/providers/cache.h"

namespace backend {

// What the store's products grant. It is kept for the run, whoever signs in.
class IapProductItemsStatus {
 public:
  static engine::Task<> Initialize() { return FetchIapProductItems(); }
  static engine::Task<> FetchIapProductItems();

  // These fetch when nothing is cached.
  static engine::Task<Rows<IapProductItem>> ReturnIapProductItems(
      engine::Callback<const Rows<IapProductItem>&> onResult = {});
  // Of the product's first item; 0 when there is none.
  static engine::Task<float> GetItemQuantity(QString productId);

  // These never fetch.
  static const Rows<IapProductItem>& IapProductItems();
  static std::optional<IapProductItem> GetIapProductItem(const QString& productId);
};

}  // namespace backend
