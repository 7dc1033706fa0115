/*
 * Connects a running mini-game to the platform by events. While enabled it listens for the closing
 * of the pause panel, the exit from it and the return of the app; in the other direction it raises
 * the pause, time-out and end events, and sends the score out. A normal end and an exit from the
 * settings both send the score first and the statistics after it.
 */
#include "platform/games/base_platform_game.h"

#include "backend/sign_in/backend_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/leader_board_manager.h"

namespace platform {

using Sessions = PlatformGameSessionHandler;

void BasePlatformGame::OnEnabled() {
  ListenWhileActive(Sessions::OnGameClosedSettingsExit, this, &BasePlatformGame::OnExitFromSettings);
  ListenWhileActive(Sessions::OnSettingsCanvasClosed, this, &BasePlatformGame::OnSettingsCanvasClosed);
  ListenWhileActive(PlatformManager::OnPlatformResumed, this, &BasePlatformGame::OnPlatformResumed);
}

void BasePlatformGame::OnSettingsPressed() { Sessions::OnSettingsClickedWithScore.Raise(score); }

void BasePlatformGame::OnGameTimeEnd() { Sessions::OnGameTimeEnd.Raise(); }

void BasePlatformGame::OnGameEnd(GameEndStatus status, float delay) {
  // Reads the score when it runs, so after a delay the session ends with the score of that moment,
  // while SendGameData below sends the present one.
  const auto endSession = [this] { Sessions::OnGameEnd.Raise(score); };
  if (delay > 0) {
    engine::DelayedCall(this, delay, endSession);
  } else {
    endSession();
  }
  SendGameData();
  SendGameDataToAnalytics(status);
}

// Sends the member `score` and ignores the one passed in. It does not raise OnGameEnd, as the
// session is already over.
void BasePlatformGame::OnExitFromSettings(int) {
  SendGameData();
  SendGameDataToAnalytics(GameEndStatus::exit);
}

engine::Task<bool> BasePlatformGame::CheckGameEndRevive(GameEndFailType failType) {
  return Sessions::CheckGameEndRevive(failType);
}

void BasePlatformGame::SendGameData() {
  backend::BackendManager::OnScoreSendBackend.Raise(score);
  LeaderBoardManager::OnScoreSendLeaderboard.Raise(score);
}

}  // namespace platform
