#pragma once

#include <QObject>
#include <map>

#include "engine/io/json.h"
#include "sdk/local/failures.h"
#include "sdk/local/prompt.h"
#include "sdk/store.h"

namespace sdk::local {

enum class StoreAnswer { Cancel, Buy, Decline };

struct PriceList {
  QString isoCurrencyCode;
  QString pattern;
  std::map<QString, float> prices;  // by product id

  void Describe(auto& field) { field("isoCurrencyCode", isoCurrencyCode)("pattern", pattern)("prices", prices); }
};

// The desktop's store, which restores as an Apple one does.
class LocalStore final : public QObject, public Store, public AppleStoreExtensions {
 public:
  Prompt<Product, StoreAnswer> prompt;
  PriceList priceList = engine::LoadAsset<PriceList>("Sdk/data/prices.json");
  Failures initializeFailures;
  Failures restoreFailures;

  // Paid for and not yet confirmed. They are kept across restarts.
  std::vector<Purchase> Unconfirmed() const;

  void Initialize(std::vector<ProductDefinition> products) override { Connect(std::move(products)); }
  bool IsInitialized() const override { return !products_.empty(); }
  std::optional<Product> ProductWithId(const QString& id) const override;
  void InitiatePurchase(const QString& productId) override;
  void ConfirmPurchase(const QString& transactionId) override;
  AppleStoreExtensions* AppleExtensions() override { return this; }
  // Hands back what was paid for and never confirmed.
  engine::Task<bool> RestoreTransactions() override;

 private:
  engine::Task<> Connect(std::vector<ProductDefinition> definitions);
  engine::Task<> Sell(Product product);
  void Refuse(PurchaseFailure failure);

  std::map<QString, Product> products_;
};

}  // namespace sdk::local
