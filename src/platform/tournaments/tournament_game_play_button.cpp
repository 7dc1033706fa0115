/*
 * Shows the price of a tournament entry and, on a tap, registers the player and opens the game.
 * ActivateButton stores the tournament and picks the display from its currency; the tap then hands
 * the same tournament to EnterTournament, together with whether the entry is limited. That routine
 * holds its own share of the tournament and blocks input while the registration runs.
 */
#include "platform/tournaments/tournament_game_play_button.h"

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/tournament_registration.h"

namespace platform {
namespace {

using foundation::AnalyticsUtility;
using foundation::TransactionCurrency;

// Not the button's own: a paid entry is played even if the button has gone meanwhile.
engine::Task<> EnterTournament(TournamentPtr tournament, bool isEntranceLimited) {
  PlatformManager::SetEventSystem(false);
  const bool isRegistered = co_await RegisterTournamentGame(tournament, isEntranceLimited);
  engine::log::Info(engine::Format("Tournament register result: {0}", isRegistered ? "True" : "False"));
  // Input comes back whether or not the registration succeeded, and before the game opens.
  PlatformManager::SetEventSystem(true);
  if (isRegistered) PlatformGameSessionHandler::OnTournamentGameOpened(tournament);
}

}  // namespace

void TournamentGamePlayButton::OnCreated() {
  playButton->OnClick.Listen(this, &TournamentGamePlayButton::OnPlayButtonClicked);
}

void TournamentGamePlayButton::ActivateButton(TournamentPtr tournament) {
  tournament_ = std::move(tournament);
  // Without a tournament the button is hidden, and ArrangeUi must not run because it reads the
  // tournament.
  SetActive(tournament_ != nullptr);
  if (tournament_) ArrangeUi();
}

void TournamentGamePlayButton::ArrangeUi() {
  const QString entranceFee = engine::NumberText(tournament_->EntranceFee(), engine::Culture::Device);
  const int limitedFee = GameEntranceTransactionCalculator::ReturnGameEnterTransactionZintoAmount(
      GameType::Tournament, tournament_->session.SessionId);
  // Remembered for the tap, so that the registration follows the same route as the price on show.
  isTournamentEntranceLimited_ = limitedFee > 0;

  switch (tournament_->EntranceCurrency()) {
    case TransactionCurrency::None:
      return Show(Entrance::Free);
    case TransactionCurrency::Zinto:
      return Show(Entrance::Zinto, engine::Format("x{0}", entranceFee));
    case TransactionCurrency::SoftDollar:
      return Show(Entrance::SoftDollar, engine::Format("${0}", entranceFee));
    case TransactionCurrency::SkipAds:
      // Only this currency heeds the limit: with a limited fee of 3 the button shows x3 instead of
      // the offer to watch an ad or skip it.
      if (isTournamentEntranceLimited_) return Show(Entrance::Zinto, engine::Format("x{0}", limitedFee));
      Show(Entrance::AdOrSkipAds);
      return CheckButtonCondition();
    case TransactionCurrency::JackpotDraw:
      // Hidden without an error, because this currency is known but can't be paid here.
      return DeactivateButton();
    default:
      // The backend sent a currency that we do not know; nothing can be offered for it.
      engine::log::Error("transactionCurrency is out of range: " + engine::NameOf(tournament_->EntranceCurrency()));
      return DeactivateButton();
  }
}

// Leaving out the fee clears it, so no price from an earlier tournament stays on the button.
void TournamentGamePlayButton::Show(Entrance shown, const QString& shownFee) {
  entrance = shown;
  fee = shownFee;
}

// Asking is what readies the ad.
void TournamentGamePlayButton::PrepareForAds() {
  ads::AdsManager::IsRewardedTypeAvailable(ads::RewardedType::TournamentEntrance);
}

engine::Task<> TournamentGamePlayButton::OnPlayButtonClicked() {
  // Stands before the event, so taps during a running entry are not counted as clicks.
  if (isBusy || !tournament_) co_return;
  SendTournamentGamePlayButtonEvent();
  // Raised before the first wait, since a second tap could arrive during it and start another
  // entry.
  isBusy = true;
  co_await EnterTournament(tournament_, isTournamentEntranceLimited_);
  isBusy = false;
}

// The end overlay's button reports under another event name, which keeps replays apart from first
// plays.
void TournamentGamePlayButton::SendTournamentGamePlayButtonEvent() const {
  foundation::AnalyticsManager::SendEvent(isGameEndButton
                                              ? AnalyticsUtility::PlatformTournamentGamePlayAgainClickEventName
                                              : AnalyticsUtility::PlatformTournamentGamePlayClickEventName,
                                          AnalyticsUtility::ReturnTournamentGameEventParameters(tournament_->Facts()));
}

}  // namespace platform
