/*
 * Decides when to show the offer popup, from session counts, finished games, shown ads, token
 * shortages and purchases. Install connects those events to the handlers, which keep their flags
 * and counters in one per-run Offers state. OnCheckOpeningOffers has to get past its first call
 * before the event-driven offers are armed. The offers all pass through Offer, which checks
 * sign-in and onboarding and picks the pack; CheckSkipAdsOffers is the entry for callers that wait
 * for an answer.
 */
#include "wallet/offers/iap_offer_controller.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "wallet/offers/iap_offer_popup.h"
#include "wallet/offers/offer_ladders.h"
#include "wallet/purchases/subscriptions.h"

namespace wallet {
namespace {

using foundation::PlayerPrefsManager;
using overlays::PlatformOnBoardingManager;
using platform::PlatformManager;

constexpr int OPENING_OFFER_SESSIONS = 3;
constexpr int OTHER_OFFER_SESSIONS = 4;
constexpr int GAMES_BETWEEN_NO_ADS_OFFERS = 4;
constexpr int GAMES_BETWEEN_MULTIPLIER_OFFERS = 3;

struct Offers {
  bool isReady = false;
  bool isArmed = false;
  bool offersMultiplier = false;
  bool offersNoAds = false;
  int gamesUntilNoAdsOffer = 0;  // 0 while none are being counted
  int freeGameEnds = 0;
};

Offers& State() { return engine::PerRun<Offers>(); }

bool IsSignedIn() { return backend::ZintoClientApi::StaticClient() != nullptr; }
bool HasSessions(int count) { return PlayerPrefsManager::EnteredSessionCount() >= count; }
int BoughtCount(ShopType pack) { return PlayerPrefsManager::ReturnIapBoughtItemCount(engine::NameOf(pack)); }

void Offer(OfferKind kind, overlays::PopupRequest request = {}) {
  if (!IsSignedIn() || PlatformOnBoardingManager::IsOnBoardingActive() ||
      !PlatformOnBoardingManager::IsOnBoardingDone(foundation::OnBoardingType::WalletIcon)) {
    // Reports the offer as closed although none was shown, so a caller waiting on onClosed can go
    // on.
    return request.onClosed();
  }
  request.popupType = overlays::PopupType::IapOffer;
  // The predicate tells NextOffer which packs were bought at least once.
  request.customPopupParameters =
      std::make_shared<IapOfferPopupCustomParams>(NextOffer(kind, [](ShopType pack) { return BoughtCount(pack) > 0; }));
  overlays::PopupManager::ShowPopup(std::move(request));
}

void CheckOpeningOffer() {
  engine::log::Info("Checking platform opening offers");
  if (!HasSessions(OPENING_OFFER_SESSIONS)) return;
  engine::log::Info("Welcome pack buy count:" + QString::number(BoughtCount(ShopType::first_time_welcome_pack)));
  Offer(OfferKind::Opening, {.showInstant = false});
}

void OnInterAdsShowed() {
  // Taking the flag here allows one offer per arming, however many ads follow. The count restarts
  // even if Offer then declines to show anything.
  if (!std::exchange(State().offersNoAds, false)) return;
  State().gamesUntilNoAdsOffer = GAMES_BETWEEN_NO_ADS_OFFERS;
  Offer(OfferKind::NoAds);
}

void OnGameEndCheckNoAdsOffer() {
  Offers& state = State();
  // From 4, the next three game ends leave 3, 2 and 1, and the fourth reaches 0 and arms the offer
  // for the next ad. The test for more than 0 keeps an idle counter from going negative.
  if (state.gamesUntilNoAdsOffer > 0 && --state.gamesUntilNoAdsOffer == 0) state.offersNoAds = true;
}

void OnGameEndOfferMultiplier() {
  if (!State().offersMultiplier) return;
  if (PlatformManager::ReturnCurrentTournamentType() != foundation::TournamentType::FreeToPlay) return;
  // The counter is tested before it grows, so the values 0, 3 and 6 are due: the first, fourth and
  // seventh free game. It also advances while the multiplier subscription is active, which merely
  // holds back the offer.
  const bool isDue = State().freeGameEnds++ % GAMES_BETWEEN_MULTIPLIER_OFFERS == 0;
  if (isDue && !subscriptions::IsActive(backend::SubscriptionId::Multiplier)) Offer(OfferKind::Multiplier);
}

void OnZintoInsufficient() {
  if (State().isArmed) Offer(OfferKind::Tokens);
}

void OnIapResulted(ShopType pack, bool success) {
  using enum ShopType;
  if (!success) return;
  // Both range checks depend on the order of ShopType, so a pack added or moved there can change
  // what they match.
  if (pack >= infinite_size_noads && pack <= large_size_noads) {
    State().offersNoAds = false;
    // Clearing the flag alone would not be enough, as a running count would arm the offer again.
    State().gamesUntilNoAdsOffer = 0;
  }
  if (pack >= small_multiplier && pack <= large_multiplier) State().offersMultiplier = false;
}

}  // namespace

void IapOfferController::Install() {
  using Sessions = platform::PlatformGameSessionHandler;
  QObject* owner = engine::App();
  overlays::PopupFactory::Register(overlays::PopupType::IapOffer, "Wallet/IapOfferPopupView");
  backend::ZintoClientApi::OnClientAuthenticated.Listen(owner, &OnCheckOpeningOffers);
  IapManager::OnIapResultedAction.Listen(owner, &OnIapResulted);
  PlatformManager::OnZintoInsufficient.Listen(owner, &OnZintoInsufficient);
  ads::AdsManager::OnInterAdsShowed.Listen(owner, &OnInterAdsShowed);
  // A game can end in either of two ways, and both count for both offers.
  for (auto* gameEnd : {&Sessions::OnGameEnd, &Sessions::OnGameClosedSettingsExit}) {
    gameEnd->Listen(owner, &OnGameEndOfferMultiplier);
    gameEnd->Listen(owner, &OnGameEndCheckNoAdsOffer);
  }
}

void IapOfferController::OnCheckOpeningOffers() {
  Offers& state = State();
  // The first call just records itself and returns; the second and later ones go on.
  if (!std::exchange(state.isReady, true)) return;

  CheckOpeningOffer();
  // Set before the session check, so token offers are possible even below OTHER_OFFER_SESSIONS.
  state.isArmed = true;
  if (!HasSessions(OTHER_OFFER_SESSIONS)) return;
  state.offersNoAds = true;
  if (!IsSignedIn()) return;
  engine::log::Info("Multiplier offers active");
  state.offersMultiplier = true;
}

void IapOfferController::CheckSkipAdsOffers(engine::Callback<> onClosed, engine::Callback<> onGoToMarket) {
  // The caller still hears onClosed when it is too early for an offer.
  if (!HasSessions(OTHER_OFFER_SESSIONS)) return onClosed();
  Offer(OfferKind::SkipAds, {.onOkeyPressed = std::move(onGoToMarket), .onClosed = std::move(onClosed)});
}

}  // namespace wallet
