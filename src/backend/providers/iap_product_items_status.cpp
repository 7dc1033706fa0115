/*
 * Looks up what the store's products grant, from one cache per run. The coroutines fill the cache
 * first when it is empty, and the plain lookups take it as it stands.
 */
#include "backend/providers/iap_product_items_status.h"

#include "backend/api/zinto_client_api.h"

namespace backend {
namespace {

engine::Task<> Fetch(RowCache<IapProductItem>& cache) {
  // After a failure the earlier list stays.
  if (const auto result = co_await ZintoClientApi::GetIapProducts()) cache.value = result->Products;
}

struct Products {
  RowCache<IapProductItem> items{&Fetch, Overlap::FetchAgain};
};

RowCache<IapProductItem>& Items() { return engine::PerRun<Products>().items; }

}  // namespace

engine::Task<> IapProductItemsStatus::FetchIapProductItems() { return Items().Fetch(); }

engine::Task<Rows<IapProductItem>> IapProductItemsStatus::ReturnIapProductItems(
    engine::Callback<const Rows<IapProductItem>&> onResult) {
  return Items().Read(std::move(onResult));
}

engine::Task<float> IapProductItemsStatus::GetItemQuantity(QString productId) {
  // The result is dropped on purpose: the read only fills the cache, which the next line searches.
  // If the fetch fails with nothing cached, no item is found and the quantity is 0.
  co_await Items().Read();
  const auto item = GetIapProductItem(productId);
  co_return item ? item->ItemQuantity : 0;
}

const Rows<IapProductItem>& IapProductItemsStatus::IapProductItems() { return Items().value; }

std::optional<IapProductItem> IapProductItemsStatus::GetIapProductItem(const QString& productId) {
  return FirstWith(Items().value, &IapProductItem::ProductId, productId);
}

}  // namespace backend
