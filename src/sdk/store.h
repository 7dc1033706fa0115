#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/time/routine.h"

namespace sdk {

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
           PaymentDeclined);

struct ProductDefinition {
  QString id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  QString id;
  ProductType type = ProductType::Consumable;
  float localizedPrice = 0;
  QString localizedPriceString;  // "$1.99"
  QString isoCurrencyCode;

  bool operator==(const Product&) const = default;
};

struct Purchase {
  QString transactionId;
  QString productId;

  void Describe(auto& field) { field("transactionId", transactionId)("productId", productId); }
};

struct PurchaseFailure {
  QString productId;
  PurchaseFailureReason reason{};
  QString message;  // empty when the store gives only the reason
};

// What only an Apple store (on the phone or the desktop) does: hand back what was bought before.
class AppleStoreExtensions {
 public:
  virtual ~AppleStoreExtensions() = default;

  // What it finds completes again, through OnPurchaseCompleted. Answers whether the restore ran.
  virtual engine::Task<bool> RestoreTransactions() = 0;
};

// In-app purchases. No event is raised within the call that causes it.
class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  virtual bool IsInitialized() const = 0;
  // Nothing for an id that was not configured, or that the store does not sell.
  virtual std::optional<Product> ProductWithId(const QString& id) const = 0;

  // Ends in exactly one of OnPurchaseCompleted and OnPurchaseFailed.
  virtual void InitiatePurchase(const QString& productId) = 0;
  // Says that the goods were delivered. Until then the purchase completes again after every OnInitialized.
  virtual void ConfirmPurchase(const QString& transactionId) = 0;
  // Null where the store is not an Apple one.
  virtual AppleStoreExtensions* AppleExtensions() { return nullptr; }

  engine::Event<> OnInitialized;
  engine::Event<InitializationFailureReason, QString> OnInitializeFailed;  // with a message, which may be empty
  engine::Event<Purchase> OnPurchaseCompleted;
  engine::Event<PurchaseFailure> OnPurchaseFailed;
};

}  // namespace sdk
