#include "wallet/page/payment_cards_overlay.h"

#include <algorithm>

#include "backend/providers/payment_methods_provider.h"
#include "foundation/web_images/web_texture_loader.h"
#include "ui/wait/wait_overlay.h"

namespace wallet {

using backend::PaymentMethodResponse;
using backend::PaymentMethodsProvider;

void PaymentCard::ActivateCard(const PaymentMethodResponse& method,
                               const engine::Callback<const PaymentMethodResponse&>& onCardClicked) {
  paymentName = method.PaymentName;
  currencyName = method.CurrencyName;
  isPaymentLocked = !method.IsActive;
  if (method.IsActive) foundation::WebTextureLoader::SetAsync(logoIcon, method.IconImage());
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

void PaymentCardsOverlay::ActivateOverlay() {
  SetActive(true);
  CheckPaymentRelatedData();
}

void PaymentCardsOverlay::OnEnabled() {
  ListenWhileActive(PaymentMethodsProvider::OnPaymentMethodsUpdated, this,
                    &PaymentCardsOverlay::CheckPaymentRelatedData);
}

void PaymentCardsOverlay::OnDisabled() {
  isLoading = false;
  poolController->RecycleType(PaymentCard::PaymentCardPoolName);
}

void PaymentCardsOverlay::CheckPaymentRelatedData() {
  if (!IsActive() || isLoading) return;
  isLoading = true;
  isEmpty = false;
  poolController->RecycleType(PaymentCard::PaymentCardPoolName);
  listedMethods_.clear();
  CreatePaymentCards();
  CheckForPlaid();
}

engine::Routine PaymentCardsOverlay::CreatePaymentCards() {
  const auto methods = co_await PaymentMethodsProvider::GetPaymentMethods();
  for (const PaymentMethodResponse& method : methods.value_or(std::vector<PaymentMethodResponse>{})) {
    if (!method.IsActive || method.IsMediator) continue;
    if (auto* card = poolController->GetObject<PaymentCard>(PaymentCard::PaymentCardPoolName, paymentCardParentRect,
                                                            {paymentCardParentRect->width() / 2, 0})) {
      listedMethods_.push_back(method);
      card->ActivateCard(method,
                         {this, [this](const PaymentMethodResponse& clicked) { OnCardClicked.Raise(clicked); }});
    }
  }
  isEmpty = listedMethods_.empty();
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
  paymentScrollContentHeight =
      hasMediator ? PaymentScrollContentWithPlaidHeight : PaymentScrollContentWithoutPlaidHeight;
  bgIconAnchorY = hasMediator ? BgIconWithPlaidAnchorY : BgIconWithoutPlaidAnchorY;
}

}  // namespace wallet
