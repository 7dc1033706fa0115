/*
 * Keeps the state of the round and tells the other managers of changes through events. A correct
 * daub enters at ControlCinkoSituation, which recounts the lines; CalculateBingoScore moves the
 * open lines to the claimed ones and pays for them. A full house claims by itself and sets
 * isGameWin, while GameOver closes the round in either case.
 */
#include "games/bingo/round/game_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"

namespace bingo {

using foundation::GameName;
using foundation::PlayerPrefsManager;

void GameManager::OnCreated() {
  // Comes before Numbers, because the tracker drops entries until GameStart has switched recording
  // on.
  tracker.GameStart();
  if (!PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName::bingo)) {
    stage = TutorialStage::FirstGame;
  } else if (!PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::bingo)) {
    stage = TutorialStage::SecondGame;
  }
  // A remote value of zero or less leaves the default in place.
  const float remoteTime = foundation::RemoteConfigManager::Records().bingoGameSettings.ballRewardTime;
  if (remoteTime > 0) ballRewardTime = remoteTime;

  card = Card(data.cinkoStates, engine::PlayRandom());
  tracker.Numbers(card.TileNumberList());
  if (stage != TutorialStage::FirstGame) return;
  // These are not counted as daubs, so the first game has no full house.
  for (int cell = CellAt(0, TileKey::O); cell < FIRST_LESSON_CELL; cell += BOARD_SIZE) {
    // The loop visits cells 4, 9 and 14, which lie above cell 19 in the O column. Giving their
    // numbers to the draw keeps balls from bringing them again.
    card.Daub(cell);
    draw.Give(card.NumberAt(cell));
  }
}

void GameManager::ResumeGame(Hold hold) {
  // The event comes only when this call removed the last hold of a round that has not ended, so a
  // repeated resume is silent.
  if (holds_.erase(hold) > 0 && IsGameOn()) OnTimeResume.Raise();
}

void GameManager::ControlCinkoSituation(int cell) {
  card.Daub(cell);
  ++foundedTileCount_;
  const int openBefore = activeCinkoCount;
  // The card counts every complete line, claimed or not. With three complete and two claimed, one
  // is open.
  activeCinkoCount = card.ControlCinkos().completeCount - deactivatedCinkoCount;
  OnCorrectTilePressed.Raise(card.NumberAt(cell));
  if (activeCinkoCount > openBefore) {
    audio::Sound("Bingo/bingo_activated").Play();
    OnCinkoActivated.Raise();
  }

  // Reached at 24 counted daubs; the free centre is not among them.
  if (foundedTileCount_ < TILE_COUNT) return;
  audio::Sound("Bingo/game_win").Play();
  // Set before the claim and the events, so that listeners already see the round as ended.
  isGameWin = true;
  CalculateBingoScore();
  OnGameWin.Raise();
}

void GameManager::CalculateBingoScore() {
  audio::Sound("Bingo/general_tap").Play();
  // Copied because the counter is reset below, while the delayed tracker call still needs the
  // number. That call reads Score() 0.1 seconds later, when the lines' points are in.
  const int lines = activeCinkoCount;
  if (lines == 0) return;

  engine::DelayedGameCall(this, 0.1f, [this, lines] { tracker.Bingo(lines, Score()); });
  GainRealMoney(0, lines);
  for (int line = 0; line < lines; ++line) scoreManager->GainBingoScore(data.LineScore(line));
  activeCinkoCount = 0;
  deactivatedCinkoCount = deactivatedCinkoCount + lines;
  OnBingoButtonPressed.Raise(lines);
}

void GameManager::GainRealMoney(float closeDelay, int totalBingoCount) {
  platform::ConditionalRewardManager::EarnConditionalReward(
      GameName::bingo, 0,
      {.particleSpawnPosition = engine::CanvasCentre(conditionalRewardSpawnPosition), .bannerCloseDelay = closeDelay},
      static_cast<float>(totalBingoCount));
}

void GameManager::GameOver() {
  // Tests isGameOver and not HasEnded(), since a won round must still pass through here to raise
  // OnGameOver.
  if (isGameOver) return;
  if (!isGameWin) audio::Sound("Bingo/game_over").Play();
  isGameOver = true;
  OnGameOver.Raise();
}

void GameManager::ResetGame() {
  OnGameReset.Raise();
  platform::PlatformGameSessionHandler::OnGameRestartAction(platform::CreatedGameOptions::Current().createdGameType);
}

void GameManager::SetFirstTutorialDone() {
  PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName::bingo);
}

void GameManager::SetSecondTutorialDone() {
  PlayerPrefsManager::SetGameTwoBoosterTutorialDone(GameName::bingo);
  isSecondTutorialDone_ = true;
}

}  // namespace bingo
