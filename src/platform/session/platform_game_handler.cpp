/*
 * Reacts to the stages of a play in a fixed order. RecordOpening calls GameStartCheckGameTutorials
 * while the counters still hold only the earlier plays, the session handler then calls
 * OnGameEntered, and OnGameEnded closes the play. A score raised in between reaches
 * SendResultLeaderboard, which takes the tournament from CreatedGameOptions, so that record must
 * be filled first.
 */
#include "platform/session/platform_game_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/tournaments/leader_board_manager.h"
#include "tasks/game_task_manager.h"

namespace platform {
namespace {

using foundation::PlayerPrefsManager;
using tasks::GameTaskManager;

// Reported at every entry and end until the task engine counts the task as done.
engine::Task<> SetAllGamesUnlockedState() {
  const int taskId = co_await GameTaskManager::FindFirstTaskId(tasks::TaskType::UnlockAllGames, GameName::none);
  if (co_await GameTaskManager::IsTaskClaimedOrClaimable(taskId)) co_return;
  GameTaskManager::UpdateTaskProgress(GameName::none, tasks::TaskType::UnlockAllGames);
  foundation::AnalyticsUtility::SendAllGamesPlayedEvent();
  engine::log::Info("All Games Unlocked State !!");
}

void CheckAllGameUnlockCondition() {
  // The task is started and not awaited, so the entry or the end goes on while the task engine is
  // asked.
  if (std::ranges::all_of(PlatformManager::Games(), &Game::IsGameUnlocked)) SetAllGamesUnlockedState();
}

void GameEndSaveGameTutorialAsDone(GameName gameName) {
  // A game whose flag is set is left as it is, so k2048 gets its second flag here only together
  // with the first.
  if (PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(gameName)) return;
  PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(gameName, false);
  if (gameName == GameName::k2048) PlayerPrefsManager::SetGameTwoBoosterTutorialDone(gameName);
}

}  // namespace

PlatformGameHandler::PlatformGameHandler() {
  LeaderBoardManager::OnScoreSendLeaderboard.Listen(this, &PlatformGameHandler::SendResultLeaderboard);
}

void PlatformGameHandler::GameStartCheckGameTutorials(GameName gameName) {
  const int plays = PlayerPrefsManager::ReturnTotalPlayedGameCount(gameName);
  // With earlier plays counted, 1 means the second opening and 2 the third; at 0 nothing is
  // marked.
  if (plays == 1) PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(gameName, false);
  if (plays > 1) PlayerPrefsManager::SetGameTwoBoosterTutorialDone(gameName);
}

void PlatformGameHandler::OnGameEntered() {
  overlays::PlatformOnBoardingManager::CloseOnBoarding(false);
  isTournamentScoreSendOnce_ = false;
  CheckAllGameUnlockCondition();
}

void PlatformGameHandler::OnGameEnded(GameName gameName) {
  GameEndSaveGameTutorialAsDone(gameName);
  CheckAllGameUnlockCondition();
}

void PlatformGameHandler::SendResultLeaderboard(int score) {
  const TournamentPtr& tournament = CreatedGameOptions::Current().createdTournament;
  // The tournament is tested first, so a score outside one leaves the flag alone. Inside one, the
  // exchange gives false for the first score, which is sent, and true for later ones until
  // OnGameEntered clears it.
  if (!tournament || std::exchange(isTournamentScoreSendOnce_, true)) return;
  LeaderBoardManager::SendLeaderBoard(tournament->tournamentKey, score, tournament->tournamentType);
}

}  // namespace platform
