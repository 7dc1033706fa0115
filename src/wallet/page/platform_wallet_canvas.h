/*
 * Declares the wallet tab, which owns the switch between the card list and the payout overlays.
 * Overlays are made on first use and kept by name for later openings. Listeners follow the page
 * through the status event, while pages reach the canvas through static events.
 */
#pragma once

#include <map>
#include <optional>
#include <set>

#include "backend/api/models/payments.h"
#include "wallet/page/base_wallet_payment_overlay.h"
#include "wallet/page/payment_cards_overlay.h"

namespace wallet {

enum class WalletPageStatus { PaymentCards = 1, PaymentOverlay };

// The wallet tab: the list of payout methods, and the overlay of the one that is open.
class PlatformWalletCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::PaymentCardsOverlay*, paymentCardsOverlay)

 public:
  // Both the key in the dictionary and the stem of the template's name, so it must match the
  // asset.
  static constexpr char PlaidOverlayResourcesName[] = "WalletMediatorOverlay";

  // The method whose overlay is open. It may be gone after any wait.
  static std::optional<backend::PaymentMethodResponse> ClickedPaymentMethodResponse();

  static inline engine::Event<> OnPaymentTransactionCompleted;
  // Static, so that a page can ask for the sign-in without holding the canvas.
  static inline engine::Event<> OnGoogleSignInRequested;
  engine::Event<WalletPageStatus> OnWalletPageStatusChanged;

  // Has to run before the tab is first activated, as it connects the cards and the sign-in events.
  void Initialize();
  void ActivateCanvas();
  void DeactivateCanvas();

  void OnCardClicked(const backend::PaymentMethodResponse& method);
  void OverlayBackButtonAction(BaseWalletPaymentOverlay* overlay);
  // Only hides the overlay: the list isn't shown and no status is raised, unlike with the back
  // button.
  void ClosePaymentOverlay(BaseWalletPaymentOverlay* overlay) { overlay->DeactivateOverlay(); }
  // Runs the action at once if the user has a valid email, and otherwise opens the Google sign-in
  // without keeping the action.
  void CheckWalletStatusForPlaid(const engine::Callback<>& action);
  // Null while the list shows.
  BaseWalletPaymentOverlay* OpenOverlay() const;
  WalletPageStatus ReturnWalletPageStatus() const { return walletPageStatus_; }

 private:
  engine::Task<> GetPaymentMethods();
  void ArrangeCanvas();
  std::optional<backend::PaymentMethodResponse> FirstPageMethod() const;
  void ShowPaymentCards();
  void DeactivateOverlays();
  void ActivatePaymentOverlay(const QString& name);
  engine::Task<> LoadPaymentOverlayFromResources(QString name);
  void SetWalletPageStatus(WalletPageStatus status) {
    walletPageStatus_ = status;
    // Raised on every call, even when the status stays the same.
    OnWalletPageStatusChanged.Raise(status);
  }
  void OnGoogleSignInRequest();
  void OnSignInCompleted(bool isSuccess);

  // Empty until the first answer arrives, and again if a later fetch fails.
  std::optional<std::vector<backend::PaymentMethodResponse>> paymentMethodResponses_;
  std::map<QString, QPointer<BaseWalletPaymentOverlay>> walletPaymentOverlayDictionary_;
  // Names whose template is being loaded now.
  std::set<QString> loadingOverlays_;
  WalletPageStatus walletPageStatus_ = WalletPageStatus::PaymentCards;
};

}  // namespace wallet
