/*
 * Covers subscriptions, the items that products grant, and past purchases. A purchase sends just
 * the ProductId and is answered with a GameWallet, which is why the wallet models are included.
 */
#pragma once

#include "backend/api/models/wallet.h"

namespace backend {

NAMED_ENUM(SubscriptionId, NoAds = 0, Multiplier);

struct Subscription {
  QString UserId{};
  backend::SubscriptionId SubscriptionId{};
  QString ProductId{};
  // Dates start at MinDate, so a subscription whose EndDate was not filled in compares as long
  // over, not as running.
  QDateTime StartDate = engine::MinDate();
  QDateTime EndDate = engine::MinDate();
  QDateTime UpdatedAt = engine::MinDate();

  void Describe(auto& field) {
    field("user_id", UserId)("subscription_id", SubscriptionId)("product_id", ProductId);
    field("start_date", StartDate)("end_date", EndDate)("updated_at", UpdatedAt);
  }
};

// One of the things that a product grants.
struct IapProductItem {
  int ItemId = 0;
  // Repeated on each item of the same product. One that grants 500 tokens and 24 hours of a
  // multiplier would take two items with this id, so group by it to show a product.
  QString ProductId{};
  QString ItemName{};
  float ItemQuantity = 0;
  float DurationHours = 0;

  void Describe(auto& field) {
    field("item_id", ItemId)("product_id", ProductId)("item_name", ItemName);
    field("item_quantity", ItemQuantity)("duration_hours", DurationHours);
  }
};

struct IapHistory {
  int PurchaseId = 0;
  QString ProductId;
  QString UserId;
  QDateTime PurchaseDate = engine::MinDate();

  void Describe(auto& field) {
    field("purchase_id", PurchaseId)("product_id", ProductId)("user_id", UserId)("purchase_date", PurchaseDate);
  }
};

struct GetUserSubscriptionsRequest {};
API_RESPONSE(GetUserSubscriptionsResponse, std::vector<Subscription>, Subscriptions);

struct GetIapProductsRequest {};
API_RESPONSE(GetIapProductsResponse, std::vector<IapProductItem>, Products);

struct GetIapHistoryRequest {};
API_RESPONSE(GetIapHistoryResponse, std::vector<IapHistory>, IapHistories);

struct PurchaseIapProductRequest {
  QString ProductId;
};
API_RESPONSE(PurchaseIapProductResponse, GameWallet, Wallet);

}  // namespace backend
