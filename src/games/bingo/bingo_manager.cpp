/*
 * Joins the round's end to the platform. A round ends either through the game over panel or
 * through an exit from the settings, and both paths pass the `hasHandedOver_` gate, so the first
 * to arrive reports the result and the other does nothing.
 */
#include "games/bingo/bingo_manager.h"

#include "audio/sounds.h"
#include "engine/scene/scene.h"
#include "foundation/haptics/haptic_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace bingo {

using platform::GameEndStatus;

void BingoManager::OnStarted() {
  settingsButton->OnClick.Listen(this, &BingoManager::OnSettingsPressed);
  game->OnGameWin.Listen(this, [this] { engine::Destroy(gameAmbiencePlayer); });
  game->OnGameOver.Listen(this, &BingoManager::GameOverPanel);
}

void BingoManager::OnSettingsPressed() {
  game->tracker.Pause();
  // The game's score may be below zero; the settings get 0 in that case.
  score = std::max(0, game->Score());
  BasePlatformGame::OnSettingsPressed();
  foundation::HapticManager::CallHaptic(foundation::HapticType::Selection);
  audio::Sound("Bingo/general_tap").Play();
}

void BingoManager::OnExitFromSettings(int shownScore) {
  // `exchange` returns the old value while setting the flag. An exit during the game over panel's
  // wait gets through here, and the panel's own OnGameEnded then returns at once.
  if (std::exchange(hasHandedOver_, true)) return;
  timeManager->SetGameEndTime();
  game->tracker.GameEnd(GameEndStatus::exit, game->Score());
  BasePlatformGame::OnExitFromSettings(shownScore);
}

engine::Routine BingoManager::GameOverPanel() {
  engine::Destroy(gameAmbiencePlayer);
  co_await Play(gameOverPanelEntrance);
  co_await Seconds(gameOverPanelCloseDuration);
  // Read now, for the last step of a full house's drain.
  OnGameEnded(game->Score(), 0);
}

void BingoManager::OnGameEnded(int gameScore, float gameEndDelay) {
  if (std::exchange(hasHandedOver_, true)) return;
  // Any end without a win that comes this way is reported as timeover; `exit` comes from the
  // settings path.
  const GameEndStatus status = game->isGameWin ? GameEndStatus::success : GameEndStatus::timeover;
  score = gameScore;
  OnGameEnd(status, gameEndDelay);
  game->tracker.GameEnd(status, score);
}

void BingoManager::SendGameDataToAnalytics(GameEndStatus status) {
  // Reads the game's own score, not the member `score`, which a settings press has clamped at
  // zero.
  platform::PlatformGameSessionHandler::SendGameEndEvent(status, {{"score", game->Score()},
                                                                  {"game_duration", timeManager->GameDuration()},
                                                                  {"bingo_count", *game->deactivatedCinkoCount},
                                                                  {"daub_count", game->FoundedTileCount()}});
}

}  // namespace bingo
