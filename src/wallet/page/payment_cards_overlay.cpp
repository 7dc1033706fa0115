/*
 * Fills the list of payout cards from the provider's methods, using pooled cards, and fits the
 * layout to whether a bank link is offered. Showing the list or an update from the provider starts
 * a load, which recycles the old cards and then runs two routines, one for the cards and one for
 * the bank link. The isLoading flag keeps loads from overlapping.
 */
#include "wallet/page/payment_cards_overlay.h"

#include <algorithm>

#include "backend/providers/payment_methods_provider.h"
#include "foundation/web_images/web_texture_loader.h"
#include "ui/wait/wait_overlay.h"
#include "wallet/page/platform_wallet_canvas.h"

namespace wallet {

using backend::PaymentMethodResponse;
using backend::PaymentMethodsProvider;

void PaymentCard::ActivateCard(const PaymentMethodResponse& method,
                               const engine::Callback<const PaymentMethodResponse&>& onCardClicked) {
  paymentMethodResponse_ = method;
  paymentName = method.PaymentName;
  currencyName = method.CurrencyName;
  isPaymentLocked = !method.IsActive;
  if (method.IsActive) foundation::WebTextureLoader::SetAsync(logoIcon, method.IconImage());
  setScale(1);
  // A pooled card is set up again for other methods, so its listener is replaced. The method is
  // captured by value and doesn't depend on the provider's list staying alive.
  OnClick.Replace(this, [method, onCardClicked] {
    if (method.IsActive) onCardClicked(method);
  });
}

void PaymentCard::Activate() {
  isAvailable_ = false;
  SetActive(true);
}

void PaymentCard::Deactivate() {
  isAvailable_ = true;
  SetActive(false);
}

void PaymentCardsOverlay::Initialize(PlatformWalletCanvas* canvas) {
  platformWalletCanvas_ = canvas;
  DeactivateOverlay();
}

void PaymentCardsOverlay::ActivateOverlay() {
  SetActive(true);
  // Has to follow SetActive, since the check returns at once while the overlay is inactive.
  CheckPaymentRelatedData();
}

void PaymentCardsOverlay::OnEnabled() {
  ListenWhileActive(PaymentMethodsProvider::OnPaymentMethodsUpdated, this,
                    &PaymentCardsOverlay::CheckPaymentRelatedData);
}

void PaymentCardsOverlay::OnDisabled() {
  // Cleared here too, or a load cut short by hiding would block the next one.
  isLoading = false;
  // The card list itself is kept, as the canvas reads it to choose its first page while this
  // overlay is hidden.
  poolController->RecycleType(PaymentCard::PaymentCardPoolName);
}

void PaymentCardsOverlay::CheckPaymentRelatedData() {
  if (!IsActive() || isLoading) return;
  isLoading = true;
  isEmpty = false;
  poolController->RecycleType(PaymentCard::PaymentCardPoolName);
  paymentCardList_.clear();
  CreatePaymentCards();
  CheckForPlaid();
}

engine::Routine PaymentCardsOverlay::CreatePaymentCards() {
  const auto methods = co_await PaymentMethodsProvider::GetPaymentMethods();
  for (const PaymentMethodResponse& method : methods.value_or(std::vector<PaymentMethodResponse>{})) {
    if (!method.IsActive || method.IsMediator) continue;
    if (auto* card = poolController->GetObject<PaymentCard>(PaymentCard::PaymentCardPoolName, paymentCardParentRect,
                                                            {paymentCardParentRect->width() / 2, 0})) {
      paymentCardList_.push_back(card);
      card->ActivateCard(method,
                         {this, [this](const PaymentMethodResponse& clicked) { OnCardClicked.Raise(clicked); }});
    }
  }
  // A failed fetch counts as an empty list, so it also ends up here with isEmpty set.
  isEmpty = paymentCardList_.empty();
  isLoading = false;
  ui::Loading::LoadingCanvas::Deactivate();
}

// The bank link stands in for the mediator's own card.
engine::Routine PaymentCardsOverlay::CheckForPlaid() {
  const auto methods = co_await PaymentMethodsProvider::GetPaymentMethods();
  const bool hasMediator = methods && std::ranges::any_of(*methods, [](const PaymentMethodResponse& method) {
                             return method.IsActive && method.IsMediator;
                           });
  plaidLinkController->ActivationOfController(hasMediator);
  // The two pairs of values move together: the height drops by 263, from 1575 to 1312, and the
  // anchor by the same 263, from 160 to -103.
  paymentScrollContentHeight =
      hasMediator ? PaymentScrollContentWithPlaidHeight : PaymentScrollContentWithoutPlaidHeight;
  bgIconAnchorY = hasMediator ? BgIconWithPlaidAnchorY : BgIconWithoutPlaidAnchorY;
}

}  // namespace wallet
