/*
 * Runs the duel button from its activation to the start of the duel. Activation stores the action
 * and the game, and works out the lock and the fee text; a press then either starts the duel
 * directly or first goes through the availability check and the payment. The fee text also serves
 * as the flag that a payment is due, so ActivateButton has to run before a press can do anything.
 */
#include "platform/fees/duel_game_play_button.h"

#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/fees/limited_entry.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {
namespace {

using Calculator = GameEntranceTransactionCalculator;

// Input is off meanwhile, or the player could leave, or open another game, with the fee already on its way.
engine::Task<bool> PayForDuel(QPointer<Game> game) {
  PlatformManager::SetEventSystem(false);
  // Availability comes before payment, so a game that cannot open costs nothing.
  const bool isAvailable = co_await game->AvailableToOpen(GameType::Duel);
  bool isPaid = false;
  if (isAvailable) isPaid = co_await PayLimitedEntry(GameType::Duel, Calculator::DUEL_KEY, game);
  // Input returns on every outcome, a refused payment included, and before the unavailable game is
  // reported.
  PlatformManager::SetEventSystem(true);

  if (!isAvailable) PlatformGameSessionHandler::OnGameNotAvailableToOpen();
  co_return isPaid;
}

}  // namespace

void DuelGamePlayButton::OnCreated() {
  playDuelButton->OnClick.Listen(this, &DuelGamePlayButton::PlayDuelButtonAction);
  PlatformGameSessionHandler::OnGameRefused.Listen(this, [this] { playDuelButton->SetInteractable(true); });
}

void DuelGamePlayButton::ActivateButton(engine::Callback<> onDuelClicked, Game* game) {
  onDuelClicked_ = std::move(onDuelClicked);
  game_ = game;
  playDuelButton->SetInteractable(true);

  // A null game counts as locked, which also keeps its name from being read in the test of the
  // play count.
  isLocked = !game || foundation::PlayerPrefsManager::ReturnTotalPlayedGameCount(game->gameName) == 0;
  const int amount = Calculator::ReturnGameEnterTransactionZintoAmount(GameType::Duel, Calculator::DUEL_KEY);
  // After three duels today the amount is 10 and the text "x10"; after two it is 0 and the text
  // stays empty.
  fee = isLocked || amount == 0 ? QString() : engine::Format("x{0}", amount);
}

engine::Task<> DuelGamePlayButton::PlayDuelButtonAction() {
  if (isLocked || !game_) co_return;
  // Switched off before the first wait, so a second press cannot start a second payment.
  playDuelButton->SetInteractable(false);

  const bool isLimited = !(*fee).isEmpty();
  // The text only decides whether to pay. PayLimitedEntry works out the amount again at the time
  // of payment.
  if (isLimited && !co_await PayForDuel(game_)) {
    playDuelButton->SetInteractable(true);
    co_return;
  }
  onDuelClicked_();
}

}  // namespace platform
