/*
 * Settles the entrance to a tournament and tells whether the game may open. RegisterTournamentGame
 * clears the notes of the previous entry, checks that the game is available and then takes the
 * route that fits the currency: free, through the backend, as a limited entry, or with an ad. A
 * successful route notes its entry type in the current CreatedGameOptions; a failed one leaves it
 * empty.
 */
#include "platform/tournaments/tournament_registration.h"

#include "ads/ads_manager.h"
#include "ads/skip_ads_base_button.h"
#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/fees/limited_entry.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {
namespace {

using foundation::TransactionCurrency;

// Hands the result through, so a route can note its type and return in one statement.
bool NoteEntry(bool isPaid, const char* entryType) {
  if (isPaid) CreatedGameOptions::Current().createdTournamentEntryType = entryType;
  return isPaid;
}

// The backend takes the fee.
engine::Task<bool> OnRegisterTournamentBackend(TournamentPtr tournament) {
  // The backend wants the number from SessionId() written as text, not the session's own text id.
  const auto answer =
      co_await backend::ZintoClientApi::RegisterTournament({.TournamentId = QString::number(tournament->SessionId())});
  co_return static_cast<bool>(answer);
}

// False when the player went to the shop instead.
engine::Task<bool> OfferSkipAds() {
  const engine::Promise<bool> isClosed;
  // With no one to show the offer, the answer is true at once and the ad goes ahead.
  if (const auto& offer = Navigator::Current().CheckSkipAdsOffers) {
    offer({engine::App(), [isClosed] { isClosed.Resolve(true); }},
          {engine::App(), [isClosed] { isClosed.Resolve(false); }});
  } else {
    isClosed.Resolve(true);
  }
  return isClosed.Result();
}

engine::Task<bool> PayWithAd() {
  // Asking is what readies the ad.
  ads::AdsManager::IsRewardedTypeAvailable(ads::RewardedType::TournamentEntrance);
  // The caller has turned input off, but the player must be able to answer the offer.
  PlatformManager::SetEventSystem(true);
  if (!co_await OfferSkipAds()) co_return false;

  // Off again while the ad runs; the caller turns it back on afterwards.
  PlatformManager::SetEventSystem(false);
  const bool isWatched = co_await ads::AdsManager::ShowRewardedAd(ads::RewardedType::TournamentEntrance);
  CreatedGameOptions::Current().isCreatedGameOpenedWithRewarded = isWatched;
  co_return isWatched;
}

}  // namespace

engine::Task<bool> RegisterTournamentGame(TournamentPtr tournament, bool isEntranceLimited) {
  // Comes before the first return, so that even a call without a tournament leaves no entry type
  // from an earlier game.
  CreatedGameOptions::Current().createdTournamentEntryType.clear();
  if (!tournament || !tournament->game) co_return false;

  CreatedGameOptions::Current().isCreatedGameOpenedWithRewarded = false;
  // Copied before the first wait, because the game is held by a QPointer and may be gone when the
  // analytics event needs its name.
  const GameName gameName = tournament->game->gameName;
  // Asked before anything is paid, so that no fee is taken for a game that can't open.
  if (!co_await tournament->game->AvailableToOpen(GameType::Tournament)) {
    engine::log::Info(engine::Format("Game is not opened, game type: {0}", engine::NameOf(gameName)));
    PlatformGameSessionHandler::OnGameNotAvailableToOpen();
    co_return false;
  }

  switch (tournament->EntranceCurrency()) {
    case TransactionCurrency::None:
      co_return NoteEntry(true, "Free");
    case TransactionCurrency::Zinto:
      // Returns early on failure, so the event for spent zinto is sent only once the backend has
      // accepted the entry.
      if (!co_await OnRegisterTournamentBackend(tournament)) co_return false;
      foundation::AnalyticsUtility::SendZintoSpentEvent(foundation::ZintoSpentType::TournamentEntrance,
                                                        tournament->EntranceFee(), gameName);
      co_return NoteEntry(true, "Zinto");
    case TransactionCurrency::SoftDollar:
      co_return NoteEntry(co_await OnRegisterTournamentBackend(tournament), "SoftDollar");
    case TransactionCurrency::SkipAds:
      // The order decides the price: a limited entry comes first, then an available skip, and an
      // ad only when neither applies.
      if (isEntranceLimited) {
        co_return NoteEntry(
            co_await PayLimitedEntry(GameType::Tournament, tournament->session.SessionId, tournament->game),
            "LimitedZinto");
      }
      if (ads::SkipAdsBaseButton::IsSkipAdsAvailable())
        co_return NoteEntry(co_await OnRegisterTournamentBackend(tournament), "SkipAds");
      co_return NoteEntry(co_await PayWithAd(), "Rewarded");
    // JackpotDraw ends here as well as any unknown currency, and nothing is charged.
    default:
      engine::log::Error("No tournament is entered with " + engine::NameOf(tournament->EntranceCurrency()));
      co_return false;
  }
}

}  // namespace platform
