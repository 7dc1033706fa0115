/*
 * Carries one game from its first deal to its end, with the game clock, the tally and the state
 * machine in one place. LoadGame enters the prepare state, OnBoardDealt hands over to play, and
 * the play state calls LoadGame(false) for the next board. Update runs the current state first and
 * then the game clock; when that is out, CheckGameEnd either restarts it or moves to the end
 * state, which calls EndGame. Clock and input both wait while isGameOn is false.
 */
#include "games/wordsearch/flow/board.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/games/base_platform_game.h"
#include "platform/games/game.h"
#include "platform/session/platform_game_session_handler.h"

namespace wordsearch {

using foundation::PlayerPrefsManager;
using Sessions = platform::PlatformGameSessionHandler;

Board::Board(UiManager& screen, QObject* parent) : QObject(parent), ui(screen) {}

void Board::Initialize() { states_.ChangeState(startState_); }

void Board::LoadGame(bool isNewGame) {
  if (isNewGame) {
    tally = {};
    isGameOn = false;
    scoresInFlight_.clear();
    prepareState_.ForgetWords();
    ui.LoadNewGame();
    ui.CloseTopObjects(0);
    ui.CloseWordObjects();
    ResetVariables();
    SetSessionNumber(1);
  }
  states_.ChangeState(prepareState_);
}

void Board::ResetVariables() {
  clock_ = platform::Countdown(Sessions::ReturnGame(GAME)->ReturnGameDuration());
  // Shown by hand, as Update refreshes the display only while isGameOn is set.
  ui.SetGameTime(clock_.WholeSeconds());
  ResetScore();
  ResetStreak(true);
  tally.gameDurationTimer = 0;
}

void Board::ResetScore() {
  tally.score = 0;
  OnScoreChanged.Raise(0);
}

void Board::IncreaseStreak() {
  if (tally.IncreaseStreak(data.maxStreakCount)) ui.gameCanvas->StreakIncreaseEffect(tally.streakCount, difficulty);
}

void Board::ResetStreak(bool isNewGame) {
  // Word points are multiplied by the streak, so it falls back to 1 and not 0. The best streak
  // survives a lost board and is reset only for a new game.
  tally.streakCount = 1;
  if (!isNewGame) {
    ui.gameCanvas->StreakResetEffect();
    return;
  }
  tally.maxStreakCount = 1;
  ui.gameCanvas->OnStreakChanged(1);
}

void Board::OnTimeIsUp() {
  audio::Sound("Wordsearch/lost").Play();
  engine::tween::ShakePosition(ui.camera, 0.3f, {.strength = 22, .vibrato = 24});
  ui.character->SetCharacterAnimation(Character::Mood::LifeLost);
  audio::Sound("Wordsearch/heart").Play();
}

void Board::SetSessionNumber(int number) {
  sessionNumber_ = number;
  PlayerPrefsManager::SetIntPlayerData("WordSearchSessionNumber", number);
  // The step is worked out anew for each board, so code that ends a board must read the old one
  // before this call.
  step = ReturnOnBoardingStep(PlayerPrefsManager::IsGameTutorialDone(GAME),
                              PlayerPrefsManager::ReturnPlayedFreeGameTypeCount(GAME), number);
}

void Board::OnBoardDealt() {
  // Only the first deal starts the clock, from full: during a later one it may have run out.
  if (sessionNumber_ == 1) {
    clock_ = platform::Countdown(Sessions::ReturnGame(GAME)->ReturnGameDuration());
    ui.SetGameTime(clock_.WholeSeconds());
    isGameOn = true;
  }
  states_.ChangeState(gameState_);
}

void Board::OnSessionEnded() {
  ui.boosterManager->OnSessionEnded();
  SetSessionNumber(sessionNumber_ + 1);
}

void Board::Update() {
  states_.CurrentState()->OnStateUpdate();
  if (!isGameOn) return;
  const bool isMechanicTutorial = step == OnBoardingState::Mechanic;
  // While the lesson runs the clock is refilled every frame; the rest of that board uses up clock
  // time but adds nothing to gameDurationTimer.
  if (isMechanicTutorial && sessionState == SessionState::GameTutorial) {
    clock_ = platform::Countdown(Sessions::ReturnGame(GAME)->ReturnGameDuration());
    ui.SetGameTime(clock_.WholeSeconds());
    return;
  }
  if (step == OnBoardingState::FirstBooster || sessionState == SessionState::ConditionalRewardTutorial) return;

  if (!isMechanicTutorial) tally.gameDurationTimer += engine::clock::DeltaTime();
  const bool isOut = clock_.Advance(engine::clock::DeltaTime());
  ui.SetGameTime(clock_.WholeSeconds());
  if (isOut) CheckGameEnd();
}

void Board::OnPlatformResumed(float secondsAway) {
  clock_.Lose(secondsAway);
  if (step != OnBoardingState::Mechanic) tally.gameDurationTimer += secondsAway;
}

void Board::WordFoundTileTextAnimation(const Run& tiles, float scoreIncrease) {
  // Ids keep rising across games, so a light left from an earlier game matches no entry here.
  const int id = ++lastFlightId_;
  scoresInFlight_.push_back({id, scoreIncrease});
  ui.FlyLights(tiles, {this, [this, id] {
                         // Landed already at the game's end, or dropped by a new game.
                         const auto flight = std::ranges::find(scoresInFlight_, id, &Flight::id);
                         if (flight == scoresInFlight_.end()) return;
                         // Copied because erase ends the element's life, and erased before landing
                         // so that the same points cannot land twice.
                         const Flight landing = *flight;
                         scoresInFlight_.erase(flight);
                         LandScore(landing);
                       }});
}

void Board::LandScore(const Flight& flight) {
  ui.AnimationScoreIncrease(flight.points);
  IncreaseScore(flight.points);
  isTextAnimationCompleted = true;
}

void Board::IncreaseScore(float scoreIncrease) {
  tally.score += scoreIncrease;
  OnScoreChanged.Raise(tally.score);
}

engine::Task<> Board::CheckGameEnd() {
  // Cleared before the wait, so Update stops at its check and makes no second offer while this one
  // is open.
  isGameOn = false;
  const bool isRevived =
      co_await platform::BasePlatformGame::CheckGameEndRevive(foundation::GameEndFailType::LexovaTimeRevive);
  if (isRevived) {
    clock_.Restart(Sessions::ReturnGameReviveExtraTime(GAME));
    isGameOn = true;
  } else {
    states_.ChangeState(endState_);
  }
}

void Board::EndGame() {
  // The list is emptied first, so lights that arrive later find nothing. The points land before
  // the event, so its listeners see the final score.
  for (const Flight& flight : std::exchange(scoresInFlight_, {})) LandScore(flight);
  OnGameEndAction.Raise();
}

}  // namespace wordsearch
