/*
 * Ties one Board to the platform's life cycle: it creates the board at the start, passes frames
 * and resumes on to it, and turns its end into a high score and the platform's end-of-game calls.
 * The same board serves every game, reloaded by OnNewGameLoad, which also allows one new analytics
 * report. Calls that can come before OnStarted check board_, which is null until then.
 */
#include "games/wordsearch/word_search.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/wordsearch/flow/board.h"
#include "platform/session/platform_game_session_handler.h"

namespace wordsearch {

namespace {

using foundation::PlayerPrefsManager;

// Stored scores are found by this key, so renaming it would lose them.
constexpr const char* HIGH_SCORE_KEY = "WordSearchHighScore";
constexpr float HAND_OVER_SECONDS = 2;
constexpr const char* RUN_ALONE_EVENT_SYSTEM = "EventSystemLexova";
constexpr float RUN_ALONE_RESTART_SECONDS = 2.5f;

}  // namespace

void WordSearch::OnStarted() {
  engine::input::SetMultiTouch(false);
  uiManager->settingsButton->OnClick.Listen(this, &WordSearch::OnSettingsPressed);
  uiManager->boosterManager->GameStartActivateBoosters();
  board_ = new Board(*uiManager, this);
  // Listening comes before Initialize and the first load, so no score raised there is missed. The
  // cast drops the fraction: 12.9 becomes 12.
  board_->OnScoreChanged.Listen(this, [this](float total) { score = static_cast<int>(total); });
  board_->OnGameEndAction.Listen(this, &WordSearch::OnGameEnded);
  board_->Initialize();
  OnNewGameLoad();
}

void WordSearch::OnFrame() {
  if (board_) board_->Update();
}

void WordSearch::RestartGame() {
  // A restart in mid-game is ignored, so a delayed one cannot wipe a game that has since begun.
  if (board_ && board_->IsOver()) OnNewGameLoad();
}

void WordSearch::OnNewGameLoad() {
  isDataSent_ = false;
  board_->LoadGame(true);
}

void WordSearch::OnSettingsPressed() {
  if (board_ && !board_->IsOver()) BasePlatformGame::OnSettingsPressed();
}

void WordSearch::OnPlatformResumed(float elapsedSeconds) {
  if (board_) board_->OnPlatformResumed(elapsedSeconds);
}

void WordSearch::OnGameEnded() {
  uiManager->gameCanvas->setVisible(false);
  // An equal score is not written again.
  if (board_->tally.score > PlayerPrefsManager::GetFloatPlayerData(HIGH_SCORE_KEY)) {
    PlayerPrefsManager::SetFloatPlayerData(HIGH_SCORE_KEY, board_->tally.score);
  }
  OnGameTimeEnd();
  OnGameEnd(foundation::GameEndStatus::timeover, HAND_OVER_SECONDS);
  if (eventSystemName == RUN_ALONE_EVENT_SYSTEM) {
    engine::DelayedCall(this, RUN_ALONE_RESTART_SECONDS, &WordSearch::RestartGame);
  }
}

void WordSearch::SendGameDataToAnalytics(foundation::GameEndStatus status) {
  // The exchange sets the flag and returns its old value, so the first call sends and later ones
  // stop here until a new game clears it.
  if (std::exchange(isDataSent_, true)) {
    engine::log::Info("The game's data was already sent");
    return;
  }
  const Tally tally = board_ ? board_->tally : Tally();
  const foundation::EventParameters parameters{
      {"score", *score},
      {"max_streak", tally.maxStreakCount},
      {"missed_count", tally.missedWordCount},
      {"success_count", tally.successWordCount},
      {"game_duration", tally.gameDurationTimer},
      {"board_count", board_ ? board_->SessionNumber() : 1},
      {"avg_success_time", tally.AverageSuccessTime()},
  };
  platform::PlatformGameSessionHandler::SendGameEndEvent(status, parameters);
}

}  // namespace wordsearch
