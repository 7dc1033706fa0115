/*
 * Joins the trade round to the platform. When the round is over, it shows the end panel, waits for
 * it to finish and passes the panel's total on as the score. A tap on settings stores the running
 * total first, so that the base class works with a current score.
 */
#include "games/trade/trade_simulator_manager.h"

#include "audio/sounds.h"
#include "foundation/haptics/haptic_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace trade {
namespace {

constexpr float GAME_END_DELAY = 2;

}  // namespace

void TradeSimulatorManager::OnCreated() {
  settingsButton->OnClick.Listen(this, &TradeSimulatorManager::OnSettingsPressed);
  round->OnGameOver.Listen(this, &TradeSimulatorManager::GameOver);
}

void TradeSimulatorManager::OnSettingsPressed() {
  audio::Sound("Trade/general_tap").Play();
  score = round->account.TotalScore();
  BasePlatformGame::OnSettingsPressed();
  foundation::HapticManager::CallHaptic(foundation::HapticType::Selection);
}

engine::Routine TradeSimulatorManager::GameOver() {
  // Switched off before the wait below, so that settings cannot be opened from this button while
  // the panel counts.
  settingsButton->SetInteractable(false);
  endPanel->SetActive(true);
  co_await endPanel->Show(round->account);
  // The total is read only once Show is over.
  OnGameEnded(endPanel->total, GAME_END_DELAY);
}

void TradeSimulatorManager::OnGameEnded(int total, float gameEndDelay) {
  score = total;
  OnGameEnd(foundation::GameEndStatus::timeover, gameEndDelay);
}

void TradeSimulatorManager::SendGameDataToAnalytics(foundation::GameEndStatus status) {
  platform::PlatformGameSessionHandler::SendGameEndEvent(
      status, {{"score", round->account.TotalScore()}, {"game_duration", round->SecondsPlayed()}});
}

}  // namespace trade
