/*
 * Sells packs through the platform's store and has the backend credit them. A purchase starts from
 * a click, which locks the input and opens the payment overlay, and comes back through the store's
 * events. A completed one is first reported to the backend, and only then confirmed to the store,
 * so an unreported purchase is handed over again. All state lives in one object for each run,
 * shared by the store's handlers and the static methods. Purchases that no click is waiting for
 * take the same path but leave the lock and the overlay alone.
 */
#include "wallet/purchases/iap_manager.h"

#include <QSysInfo>
#include <algorithm>
#include <set>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/iap_product_items_status.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "sdk/services.h"

namespace wallet {
namespace {

using backend::ZintoClientApi;
using platform::PlatformManager;

// Six tries in all, with five waits of 3 seconds between them, so it gives up after about 15
// seconds of waiting.
constexpr int CATALOGUE_RETRIES = 5;
constexpr float CATALOGUE_RETRY_SECONDS = 3;
constexpr int REPORT_TRIES = 4;

struct Purchasing {
  std::vector<ShopTypeId> shopTypeIds = engine::LoadAsset<std::vector<ShopTypeId>>("Wallet/data/shop_type_ids.json");
  bool isInitialized = false;

  // Points into shopTypeIds, as do the pointers given to callers, so that vector must not grow or
  // be reordered after loading.
  const ShopTypeId* clicked = nullptr;
  // Weak, since a card such as the offer popup's copy can be destroyed before the payment overlay
  // closes.
  QPointer<IPurchasable> clickedItem;
  bool isPurchaseClicked = false;  // and not yet over
  bool isRestoreClicked = false;
  bool isLastClickedProductPurchased = false;
  // A purchase that the store hands over again while it is being reported is not reported twice.
  std::set<QString> reportingTransactions;
};

Purchasing& State() { return engine::PerRun<Purchasing>(); }
sdk::Store& Store() { return sdk::Services::Current().store; }

template <class Key>
ShopTypeId* First(Key ShopTypeId::*field, const Key& key) {
  const auto found = std::ranges::find(State().shopTypeIds, key, field);
  return found == State().shopTypeIds.end() ? nullptr : &*found;
}

engine::Task<> GetIapProducts() {
  for (int retry = 0;; ++retry) {
    // An empty catalogue is treated like a failed fetch and tried again.
    if (const auto items = co_await backend::IapProductItemsStatus::ReturnIapProductItems(); items && !items->empty()) {
      for (const backend::IapProductItem& item : *items) {
        // Products that the shop data doesn't list are skipped.
        if (ShopTypeId* product = First(&ShopTypeId::shopId, item.ProductId)) product->AddIapProductItem(item);
      }
      co_return;
    }
    if (retry == CATALOGUE_RETRIES) co_return;
    co_await engine::Seconds(CATALOGUE_RETRY_SECONDS);
  }
}

void OnInitialized() {
  // Set before the event, so that its listeners already find the store ready.
  State().isInitialized = true;
  for (ShopTypeId& item : State().shopTypeIds) item.AddIapProduct(Store().ProductWithId(item.shopId));
  IapManager::OnItemsInitialized.Raise();
}

void OnInitializeFailed(sdk::InitializationFailureReason reason, const QString& message) {
  // The flag stays false, so a later InitializePurchasing sets the store up again.
  engine::log::Warning("OnInitializeFailed InitializationFailureReason:" + engine::NameOf(reason) +
                       (message.isEmpty() ? QString() : " message " + message));
}

void SendPurchaseEvent(const ShopTypeId& item, bool success, const QString& status) {
  using enum ShopTransactionType;
  foundation::ShopItemFacts facts{item.shopType, item.shopId, item.Product, {}, item.IsShopContainsTransaction(no_ads)};
  if (item.IsShopContainsTransaction(multiplier)) facts.multiplier = item.ReturnItemQuantity(multiplier);
  foundation::AnalyticsUtility::SendIapItemPurchaseEvent(success, facts, status, State().isRestoreClicked);
}

// Every end of a clicked purchase goes through here, as it gives back the input that OnIapStarted
// locked. The result is kept for when the payment overlay closes.
void EndClickedPurchase(bool success) {
  State().isLastClickedProductPurchased = success;
  PlatformManager::SetEventSystem(true);
  IapManager::ResetClickBooleans();
}

// Else it is left over from an earlier run, and has neither locked the input nor opened the overlay.
bool IsClicked(const QString& productId) { return State().isPurchaseClicked && State().clicked->shopId == productId; }

engine::Task<> OnIapResulted(const ShopTypeId* item, bool wasClicked, bool success, QString status) {
  // Sent first, because it reads isRestoreClicked, which both branches below clear.
  SendPurchaseEvent(*item, success, status);
  if (wasClicked) {
    EndClickedPurchase(success);
  } else {
    State().isRestoreClicked = false;
  }
  // The goods are credited whether or not the wallet can be read.
  if (success) co_await ZintoClientApi::GetUserWallet({});
  // Raised after the wallet request, so that listeners run once the new balance has been asked
  // for.
  IapManager::OnIapResultedAction.Raise(item->shopType, success);
}

engine::Task<bool> ReportToBackend(QString productId) {
  for (int attempt = 0; attempt < REPORT_TRIES; ++attempt) {
    // A failed report is repeated at once, without a wait, up to four times in all.
    if (!co_await ZintoClientApi::PurchaseIapProduct({productId})) continue;
    engine::log::Info("From SHOP, Product id: " + productId + " SUCCESSFULLY subscribed!");
    co_return true;
  }
  co_return false;
}

engine::Task<> OnPurchaseCompleted(sdk::Purchase purchase) {
  const ShopTypeId* item = IapManager::ReturnShopTypeId(purchase.productId);
  if (!item) {
    engine::log::Warning("Product is null, iap resulted false!");
    // Without a waiting click there is nothing to unlock. With one, the click is ended as failed,
    // or the input would stay locked.
    if (!State().isPurchaseClicked) co_return;
    const ShopType clickedType = State().clicked->shopType;
    EndClickedPurchase(false);
    co_return IapManager::OnIapResultedAction.Raise(clickedType, false);
  }

  // Taken before the report is awaited, as the click state can be reset meanwhile.
  const bool wasClicked = IsClicked(purchase.productId);
  // Left unconfirmed, so that the store hands it over again.
  if (!IapManager::IsInitialized()) {
    OnIapResulted(item, wasClicked, false, "NotInitialized_Complete");
    co_return;
  }
  // The id stays in the set only during the report, so a purchase whose report failed can be tried
  // again when the store next hands it over.
  if (!State().reportingTransactions.insert(purchase.transactionId).second) co_return;
  const bool isCredited = co_await ReportToBackend(item->shopId);
  State().reportingTransactions.erase(purchase.transactionId);
  // Confirming ends the store's repeats, so it waits for the backend. After four failed reports
  // the purchase stays open and the result is BackendReportFailed.
  if (isCredited) Store().ConfirmPurchase(purchase.transactionId);
  OnIapResulted(item, wasClicked, isCredited, isCredited ? "Complete" : "BackendReportFailed");
}

void OnPurchaseFailed(const sdk::PurchaseFailure& failure) {
  // Failures for a product that isn't the one clicked have no lock to release and are dropped.
  if (!IsClicked(failure.productId)) return;
  const QString detail = failure.message.isEmpty() ? QString() : "_" + failure.message;
  OnIapResulted(State().clicked, true, false, engine::NameOf(failure.reason) + detail);
}

void OnShopPaymentClosed() {
  // The card's animation waits until the overlay no longer covers it, and is left out if the card
  // is gone.
  if (State().isLastClickedProductPurchased && State().clickedItem) State().clickedItem->PlayPurchaseAnimation();
}

void OnIapStarted(const ShopTypeId& item) {
  State().isPurchaseClicked = true;
  State().isLastClickedProductPurchased = false;
  // Stays off until EndClickedPurchase, so each path out of a started purchase has to reach it.
  PlatformManager::SetEventSystem(false);
  platform::Navigator::Current().OpenShopPaymentCanvas({engine::App(), &OnShopPaymentClosed});
  Store().InitiatePurchase(item.shopId);
}

}  // namespace

// Can be called again: clicks are cleared and the catalogue is fetched anew, but a store that is
// ready isn't set up twice.
void IapManager::InitializePurchasing() {
  ResetClickBooleans();
  GetIapProducts();
  if (IsInitialized()) return;

  QObject* owner = engine::App();
  // Replaced and not added, so that another try after a failed start doesn't handle each event
  // twice. The handlers are in place before Initialize, which may lead to calls on them.
  Store().OnInitialized.Replace(owner, &OnInitialized);
  Store().OnInitializeFailed.Replace(owner, &OnInitializeFailed);
  Store().OnPurchaseCompleted.Replace(owner, &OnPurchaseCompleted);
  Store().OnPurchaseFailed.Replace(owner, &OnPurchaseFailed);

  std::vector<sdk::ProductDefinition> products;
  for (const ShopTypeId& item : State().shopTypeIds) products.push_back({item.shopId, item.productType});
  Store().Initialize(std::move(products));
}

bool IapManager::IsInitialized() { return State().isInitialized; }

void IapManager::BuyIapItem(IPurchasable* item) {
  Purchasing& state = State();
  // Only one purchase runs at a time; a second click is ignored without a result.
  if (state.isPurchaseClicked) return;
  if (!IsInitialized()) return engine::log::Warning("IAP Service is not initialized!");

  state.clicked = First(&ShopTypeId::shopType, item->ShopType());
  state.clickedItem = item;
  // A pack that the store can't sell fails at once, before the input is locked or the overlay
  // opened.
  if (!state.clicked || state.clicked->shopId.isEmpty()) {
    EndClickedPurchase(false);
    return OnIapResultedAction.Raise(item->ShopType(), false);
  }

  OnIapStarted(*state.clicked);
}

void IapManager::RestorePurchase() {
  engine::log::Info("Restore Purchase Called!");
  if (!IsInitialized()) return engine::log::Warning("RestorePurchases FAIL. Not initialized.");
  State().isRestoreClicked = true;
  sdk::AppleStoreExtensions* apple = Store().AppleExtensions();
  if (!apple) {
    return engine::log::Warning("RestorePurchases FAIL. Not supported on this platform. Current = " +
                                QSysInfo::productType());
  }
  engine::log::Info("RestorePurchases started ...");
  // The answer is only logged here; it credits nothing by itself.
  apple->RestoreTransactions().Then(engine::App(), [](bool result) {
    engine::log::Info("RestorePurchases continuing: " + QString(result ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
  });
}

void IapManager::ResetClickBooleans() { State().isPurchaseClicked = State().isRestoreClicked = false; }

const ShopTypeId* IapManager::ReturnShopTypeId(ShopType shopType) {
  const auto& items = State().shopTypeIds;
  // Searches from the back, so the last entry wins if a type is listed more than once.
  const auto last = std::ranges::find(items.rbegin(), items.rend(), shopType, &ShopTypeId::shopType);
  return last == items.rend() ? nullptr : &*last;
}

const ShopTypeId* IapManager::ReturnShopTypeId(const QString& productId) {
  return First(&ShopTypeId::shopId, productId);
}

float IapManager::ReturnItemPrice(const ShopTypeId* item) {
  return item && item->Product ? item->Product->localizedPrice : 0;
}

QString IapManager::ReturnLocalizedItemPriceString(const ShopTypeId* item) {
  // A price above zero also proves that the item and its product exist, which the next line relies
  // on.
  if (ReturnItemPrice(item) <= 0) return {};
  // A price of 4.5 in USD reads 4.50 USD.
  return engine::FormatNumber(item->Product->localizedPrice, "F2") + ' ' + item->Product->isoCurrencyCode;
}

float IapManager::ReturnItemQuantity(ShopType shopType) {
  const ShopTypeId* item = ReturnShopTypeId(shopType);
  // Gives the multiplier's quantity, and 0 for a type that the shop data doesn't list.
  return item ? item->ReturnItemQuantity(ShopTransactionType::multiplier) : 0;
}

QString IapManager::ReturnItemProductId(ShopType shopType) {
  const ShopTypeId* item = ReturnShopTypeId(shopType);
  return item ? item->shopId : QString();
}

}  // namespace wallet
