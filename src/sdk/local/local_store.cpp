/*
 * Simulates a store in which a purchase is owed until the app confirms it. A sale is written to a
 * file before it is announced, and ConfirmPurchase takes it out again. Connecting and restoring
 * announce whatever is still in the file, so one transaction can be announced several times under
 * the same id.
 */
#include "sdk/local/local_store.h"

#include "engine/core/random.h"
#include "engine/io/storage.h"
#include "engine/text/number_text.h"

namespace sdk::local {
namespace {

constexpr char PURCHASES_FILE[] = "services/unconfirmed_purchases.json";

}  // namespace

std::vector<Purchase> LocalStore::Unconfirmed() const {
  return engine::storage::ReadRecord<std::vector<Purchase>>(PURCHASES_FILE).value_or(std::vector<Purchase>{});
}

std::optional<Product> LocalStore::ProductWithId(const QString& id) const {
  const auto found = products_.find(id);
  return found == products_.end() ? std::nullopt : std::optional(found->second);
}

void LocalStore::InitiatePurchase(const QString& productId) {
  const std::optional<Product> product = ProductWithId(productId);
  // Checked before the product, so an unknown id also gets PurchasingUnavailable while the store
  // is not initialized.
  if (!IsInitialized()) return Refuse({productId, PurchaseFailureReason::PurchasingUnavailable, {}});
  if (!product) return Refuse({productId, PurchaseFailureReason::ProductUnavailable, {}});
  if (prompt.IsBusy()) return Refuse({productId, PurchaseFailureReason::ExistingPurchasePending, {}});
  Sell(*product);
}

void LocalStore::ConfirmPurchase(const QString& transactionId) {
  std::vector<Purchase> purchases = Unconfirmed();
  // The number erased is the condition, so an unknown or already confirmed id leaves the file
  // untouched.
  if (std::erase_if(purchases, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; })) {
    engine::storage::WriteRecord(PURCHASES_FILE, purchases);
  }
}

engine::Task<bool> LocalStore::RestoreTransactions() {
  co_await engine::NextFrame();
  if (!IsInitialized() || restoreFailures.Strikes()) co_return false;
  // The loop runs over a list read beforehand, so a handler may confirm purchases meanwhile.
  for (const Purchase& purchase : Unconfirmed()) OnPurchaseCompleted.Raise(purchase);
  co_return true;
}

engine::Task<> LocalStore::Connect(std::vector<ProductDefinition> definitions) {
  co_await engine::NextFrame();
  if (initializeFailures.Strikes()) {
    co_return OnInitializeFailed.Raise(InitializationFailureReason::PurchasingUnavailable, SIMULATED_FAILURE);
  }

  products_.clear();
  for (const auto& [id, type] : definitions) {
    const auto price = priceList.prices.find(id);
    // A product without a price is left out, and buying it is later refused as ProductUnavailable.
    if (price == priceList.prices.end()) continue;
    products_[id] = {id, type, price->second, engine::FormatNumber(price->second, priceList.pattern),
                     priceList.isoCurrencyCode};
  }
  if (products_.empty()) co_return OnInitializeFailed.Raise(InitializationFailureReason::NoProductsAvailable, {});

  // Read before the app is told, so that a sale stored during the wait below is announced by Sell
  // alone and not here as well.
  const std::vector<Purchase> owed = Unconfirmed();
  OnInitialized.Raise();
  co_await engine::NextFrame();
  for (const Purchase& purchase : owed) OnPurchaseCompleted.Raise(purchase);
}

engine::Task<> LocalStore::Sell(Product product) {
  const StoreAnswer answer = co_await prompt.Ask(product);
  if (answer == StoreAnswer::Cancel) co_return Refuse({product.id, PurchaseFailureReason::UserCancelled, {}});
  if (answer == StoreAnswer::Decline) {
    co_return Refuse({product.id, PurchaseFailureReason::PaymentDeclined, SIMULATED_FAILURE});
  }

  const Purchase purchase{engine::NewGuid(), product.id};
  std::vector<Purchase> purchases = Unconfirmed();
  purchases.push_back(purchase);
  // Stored before the wait and the event, so a purchase cut off in between is announced at the
  // next connection.
  engine::storage::WriteRecord(PURCHASES_FILE, purchases);
  co_await engine::NextFrame();
  OnPurchaseCompleted.Raise(purchase);
}

void LocalStore::Refuse(PurchaseFailure failure) {
  // Posted, so that the failure is raised after InitiatePurchase has returned to its caller.
  engine::Post({this, [this, failure = std::move(failure)] { OnPurchaseFailed.Raise(failure); }});
}

}  // namespace sdk::local
