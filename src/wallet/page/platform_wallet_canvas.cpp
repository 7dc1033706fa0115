/*
 * Runs the wallet tab, moving between the list of payout cards and the overlay of a chosen method.
 * A tapped card is stored as the current choice, and its overlay is then shown from the dictionary
 * or loaded first. Since loading takes time, the choice is compared again when a load ends, and it
 * opens only if it is still wanted. Back presses, sign-ins and overlays that can't be made lead
 * back through the same few methods.
 */
#include "wallet/page/platform_wallet_canvas.h"

#include "backend/api/models/fallback_pictures.h"
#include "backend/providers/payment_methods_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/navigator.h"
#include "wallet/page/payout_rules.h"

namespace wallet {

using backend::BackendManager;
using backend::PaymentMethodResponse;
using backend::PaymentMethodsProvider;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;

namespace {

struct Choice {
  std::optional<PaymentMethodResponse> method;
};

// Kept for the run and not in the canvas, so that the static getter can read it without an
// instance.
std::optional<PaymentMethodResponse>& Clicked() { return engine::PerRun<Choice>().method; }

}  // namespace

std::optional<PaymentMethodResponse> PlatformWalletCanvas::ClickedPaymentMethodResponse() { return Clicked(); }

void PlatformWalletCanvas::Initialize() {
  backend::FallbackPictures::SetWalletIcon("Wallet/art/bank.svg");
  paymentCardsOverlay->Initialize(this);
  paymentCardsOverlay->OnCardClicked.Listen(this, &PlatformWalletCanvas::OnCardClicked);
  // A frame later, as the provider would fetch once more for a read that is made while it raises this.
  PaymentMethodsProvider::OnPaymentMethodsUpdated.Listen(this, [this] {
    engine::Post({this, &PlatformWalletCanvas::GetPaymentMethods});
  });
  OnGoogleSignInRequested.Listen(this, &PlatformWalletCanvas::OnGoogleSignInRequest);
  BackendManager::OnGoogleAccountLink.Listen(this, &PlatformWalletCanvas::OnSignInCompleted);
  // Asked for early, so that the methods may already be there when the tab first opens.
  GetPaymentMethods();
}

engine::Task<> PlatformWalletCanvas::GetPaymentMethods() {
  paymentMethodResponses_ = co_await PaymentMethodsProvider::GetPaymentMethods();
}

void PlatformWalletCanvas::ActivateCanvas() {
  // Comes before ArrangeCanvas, because the card list doesn't load while inactive and a loaded
  // overlay opens only on an active canvas.
  SetActive(true);
  overlays::PlatformOnBoardingManager::CloseOnBoarding(false);
  ArrangeCanvas();
}

void PlatformWalletCanvas::DeactivateCanvas() {
  // With the choice gone, a load still under way keeps its overlay for later but doesn't open it.
  Clicked().reset();
  DeactivateOverlays();
  paymentCardsOverlay->DeactivateOverlay();
  SetActive(false);
}

void PlatformWalletCanvas::ArrangeCanvas() {
  paymentCardsOverlay->DeactivateOverlay();
  DeactivateOverlays();
  const auto method = FirstPageMethod();
  method ? OnCardClicked(*method) : ShowPaymentCards();
}

// Binance comes first, then Zive Duvod, and then the first other card of the last list shown.
// Before any list has been shown there are no cards, so without a preferred method this gives
// nothing and the list opens.
std::optional<PaymentMethodResponse> PlatformWalletCanvas::FirstPageMethod() const {
  const QStringList preferred{PaymentMethodsProvider::BinancePaymentName, PaymentMethodsProvider::ZiveDuvodPaymentName};
  for (const QString& name : preferred) {
    if (auto method = backend::FirstWith(paymentMethodResponses_, &PaymentMethodResponse::PaymentName, name))
      return method;
  }
  for (const PaymentCard* card : paymentCardsOverlay->PaymentCardList()) {
    // Cards are held weakly and may be gone. The preferred names are skipped because the loop
    // above already looked for them in the newer answer.
    if (card && !preferred.contains(card->Method().PaymentName)) return card->Method();
  }
  return std::nullopt;
}

void PlatformWalletCanvas::ShowPaymentCards() {
  paymentCardsOverlay->ActivateOverlay();
  SetWalletPageStatus(WalletPageStatus::PaymentCards);
}

void PlatformWalletCanvas::DeactivateOverlays() {
  for (const auto& [name, overlay] : walletPaymentOverlayDictionary_) overlay->DeactivateOverlay();
}

BaseWalletPaymentOverlay* PlatformWalletCanvas::OpenOverlay() const {
  for (const auto& [name, overlay] : walletPaymentOverlayDictionary_) {
    if (overlay->IsActive()) return overlay;
  }
  return nullptr;
}

void PlatformWalletCanvas::OnCardClicked(const PaymentMethodResponse& method) {
  // Set before any load starts, since the end of the load compares its name with this choice.
  Clicked() = method;
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletPaymentCardOpen,
                              {{"partner", method.PaymentName}, {"amount", BackendManager::UserSoftDollarBalance()}});

  const QString name = OverlayNameOf(method);
  // A method without an overlay has an empty name, which isn't in the dictionary, so the call
  // below falls back to the list.
  if (name.isEmpty() || walletPaymentOverlayDictionary_.contains(name)) return ActivatePaymentOverlay(name);
  // Tapping a card twice during its load starts only one load. The card list stays in view until
  // the overlay is ready.
  if (loadingOverlays_.insert(name).second) LoadPaymentOverlayFromResources(name);
}

// The list stands in for an overlay that there is not.
void PlatformWalletCanvas::ActivatePaymentOverlay(const QString& name) {
  const auto entry = walletPaymentOverlayDictionary_.find(name);
  if (entry == walletPaymentOverlayDictionary_.end()) return ShowPaymentCards();
  entry->second->ActivateOverlay(this);
  SetWalletPageStatus(WalletPageStatus::PaymentOverlay);
  // The list goes last, after the overlay has taken its place.
  paymentCardsOverlay->DeactivateOverlay();
}

engine::Task<> PlatformWalletCanvas::LoadPaymentOverlayFromResources(QString name) {
  // For method id 1 the name is WalletBinanceOverlay and the template is
  // Wallet/WalletBinanceOverlayView.
  QQmlComponent* source = co_await engine::LoadTemplate("Wallet/" + name + "View");
  // Removed whether or not the load worked, so that a later tap can try again after a failure.
  loadingOverlays_.erase(name);
  if (auto* overlay = source ? engine::Instantiate<BaseWalletPaymentOverlay>(source, this) : nullptr)
    walletPaymentOverlayDictionary_[name] = overlay;
  // The tab may have closed meanwhile, or another card been tapped.
  if (IsActive() && Clicked() && OverlayNameOf(*Clicked()) == name) ActivatePaymentOverlay(name);
}

void PlatformWalletCanvas::OverlayBackButtonAction(BaseWalletPaymentOverlay* overlay) {
  ShowPaymentCards();
  overlay->DeactivateOverlay();
}

void PlatformWalletCanvas::CheckWalletStatusForPlaid(const engine::Callback<>& action) {
  HasValidEmail() ? action() : OnGoogleSignInRequest();
}

void PlatformWalletCanvas::OnGoogleSignInRequest() { platform::Navigator::Current().OpenGoogleSignIn(); }

void PlatformWalletCanvas::OnSignInCompleted(bool isSuccess) {
  engine::log::Info("Platform wallet canvas, on sign in completed!");
  // Runs after a failed sign-in too, and chooses the first page afresh.
  if (IsActive()) ArrangeCanvas();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletGoogleSignUpEventName,
                              {{"issuccess", QString(isSuccess ? "True" : "False")}});
  foundation::AdjustManager::SendAdjustEvent(foundation::AdjustEventType::pltf_wallet_google_signup);
}

}  // namespace wallet
