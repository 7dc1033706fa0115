/*
 * Runs a round of the word game: the start after the tutorial, the one-second clock, boosters, the
 * offer to revive, and the end. gameState_ decides whether the clock ticks, and the touch
 * controller is switched along with it. Words, boosters and effects report back through events
 * that are connected once in OnStarted. A restart stops the running routines and clears the flags
 * before it starts the round again.
 */
#include "games/wordblock/game_manager.h"

#include "engine/text/date_text.h"
#include "engine/tween/tweens.h"
#include "platform/games/game.h"
#include "platform/session/platform_game_session_handler.h"

namespace wordblock {

namespace {

using foundation::BoosterTier;
using foundation::GameEndFailType;
using foundation::GameEndStatus;
using Sessions = platform::PlatformGameSessionHandler;

constexpr auto GAME = foundation::GameName::seruna;
constexpr float END_POPUP_SECONDS = 3.5f;
// Where the first booster's sprite vanishes, on the board.
constexpr QPointF RESPAWN_POINT{450, 350};

}  // namespace

void GameManager::OnStarted() {
  settingsButton->OnClick.Listen(this, &GameManager::OnSettingsPressed);
  wordManager->OnWordPlaced.Listen(this, &GameManager::OnWordPlaced);
  wordManager->OnWordDestroyed.Listen(this, &GameManager::OnWordDestroyed);
  // Points join the score when their trail lands, not when the word explodes.
  wordManager->effects->OnMoveCompleted.Listen(this, [this](int points) { score = score + points; });
  boosterManager->OnBoosterClickedAction.Listen(this, &GameManager::OnBoosterClicked);
  roundLength_ = Sessions::ReturnGame(GAME)->ReturnGameDuration();
  StartUp();
}

// The time pressure sound outlives the tick that started it, so disabling, restarting and ending
// each stop it.
void GameManager::OnDisabled() { timePressureOp_ = timePressureOp_.Stop(); }

engine::Routine GameManager::StartUp() {
  // Set here as well as in StartGame, so that the full time shows during the tutorial.
  clock_ = {roundLength_};
  ShowTime();
  co_await tutorialManager->Initialize(this);
  StartGame();
}

void GameManager::StartGame() {
  // Clears whatever the tutorial left in the score and the count.
  score = 0;
  placedWordCount_ = 0;
  clock_ = {roundLength_};
  ShowTime();
  wordManager->board->BeginGame();
  wordManager->CreateWords();
  boosterManager->GameStartActivateBoosters();
  conditionalRewardController->EnableRewardRoutine();
  ResumeGame();
  CountDown();
}

void GameManager::RestartGame() {
  // The tutorial is still running then, and StartUp will start the round itself when it is done.
  if (gameState_ == GameState::Preparing) return;
  // Ends the old CountDown, among others. StartGame begins a new one, and two together would run
  // the clock at double speed.
  StopAllRoutines();
  timePressureOp_ = timePressureOp_.Stop();
  touchController->ReturnWordDefaultPos();
  wordManager->ResetWords();
  wordManager->board->ResetBoard();
  boomCount_ = 0;
  // Reset before StartGame, as its ResumeGame does nothing while IsFinishing() holds.
  hasEnded = isOfferOpen_ = isDataSent_ = false;
  boosterManager->isUseAvailable = true;
  gameState_ = GameState::Ready;
  StartGame();
}

engine::Routine GameManager::CountDown() {
  while (true) {
    co_await Seconds(1);
    // Only the state at the end of each second counts: a pause from 0.2 to 0.8 still costs the
    // full second, while one that covers the end costs nothing.
    if (gameState_ == GameState::Running) Tick();
  }
}

void GameManager::Tick() {
  const RoundClock::Tick tick = clock_.Advance();
  // Shown before the switch, so the last value is on the screen when the round finishes.
  ShowTime();
  switch (tick) {
    case RoundClock::Tick::Plain:
      break;
    case RoundClock::Tick::FirstStage:
      timePressureOp_ = audio::Sound("Wordblock/timePressure").Play();
      break;
    case RoundClock::Tick::SecondStage:
      audio::Sound("Wordblock/shakeStart").Play();
      wordManager->ShakePlacedWords();
      wordManager->board->TimePressure();
      break;
    case RoundClock::Tick::ThirdStage:
      audio::Sound("Wordblock/timesUp").Play();
      break;
    case RoundClock::Tick::TimeOut:
      FinishGame(GameEndStatus::timeover);
      break;
  }
}

void GameManager::ShowTime() {
  time = engine::MinutesText(clock_.ShownSeconds());
  timePressureCount = clock_.timePressureCount;
}

void GameManager::OnSettingsPressed() {
  touchController->SetInputOn(false);
  BasePlatformGame::OnSettingsPressed();
}

void GameManager::AllowTouch() {
  // Several effects and panels end by asking for touch; this test keeps a late one from turning it
  // on in a round that is finishing.
  if (!IsFinishing()) touchController->SetInputOn(true);
}

void GameManager::PauseGame() {
  // Any state but Running holds the clock, because CountDown goes on looping without ticking.
  gameState_ = GameState::BoosterPage;
  touchController->SetInputOn(false);
  settingsButton->SetInteractable(false);
}

void GameManager::ResumeGame() {
  if (IsFinishing()) return;
  gameState_ = GameState::Running;
  AllowTouch();
  settingsButton->SetInteractable(true);
}

void GameManager::OnWordPlaced() {
  // Placements made during the tutorial neither count nor end the round.
  if (gameState_ == GameState::Preparing) return;
  ++placedWordCount_;
  // New words are dealt before the check for game over, so that it judges the new words and not an
  // empty hand.
  if (wordManager->CurrentPlaceableWords().empty()) wordManager->CreateWords();
  // No lesson starts on the placement that ended the round.
  if (!CheckIsGameOver()) tutorialManager->OnWordPlaced(placedWordCount_);
}

bool GameManager::CheckIsGameOver() {
  if (gameState_ == GameState::End || !wordManager->IsGameOver()) return false;
  FinishGame(GameEndStatus::fail);
  return true;
}

void GameManager::OnWordDestroyed() {
  ++boomCount_;
  mask->SetCharacterAnimation(Mask::Happy);
  BackgroundExplosionGlow();
}

void GameManager::BackgroundExplosionGlow() {
  // Glows at a count of 0 or 1, and no longer from 2 on.
  if (clock_.timePressureCount < 2) Play(explosionGlow);
}

engine::Routine GameManager::FinishGame(GameEndStatus status) {
  const bool isTimeOver = status == GameEndStatus::timeover;
  mask->SetCharacterAnimation(Mask::Sad);
  PauseGame();
  isOfferOpen_ = true;
  // The round stays paused until the player has answered the offer.
  const bool isRevived =
      co_await CheckGameEndRevive(isTimeOver ? GameEndFailType::SerunaTimeRevive : GameEndFailType::SerunaFailRevive);
  isOfferOpen_ = false;
  if (!isRevived) {
    EndGame(status);
    co_return;
  }
  // The revival mends what ended the round: more time after a timeout, a cleared board when no
  // move was left.
  if (isTimeOver) {
    clock_.timeRemaining = Sessions::ReturnGameReviveExtraTime(GAME);
    ShowTime();
  } else {
    OnHammerAnimationCompletedExplodeWords();
  }
  ResumeGame();
}

engine::Routine GameManager::EndGame(GameEndStatus status) {
  // Set first, so that nothing set off by the explosions below can finish the round a second time
  // through CheckIsGameOver.
  gameState_ = GameState::End;
  hasEnded = true;
  timePressureOp_ = timePressureOp_.Stop();
  OnGameTimeEnd();
  wordManager->ExplodeRemainingIntersections();
  wordManager->PlacedWordsFinishAnimation();
  audio::Sound("Wordblock/endPopup").Play();
  Play(endPopup);
  OnGameEndAction.Raise();
  // Long enough for the last trails to reach the score.
  co_await Seconds(END_POPUP_SECONDS);
  OnGameEnd(status);
}

void GameManager::OnBoosterClicked(BoosterTier tier) {
  settingsButton->SetInteractable(!IsFinishing());
  tutorialManager->OnBoosterUsed(tier);
  switch (tier) {
    case BoosterTier::Tier1Booster:
      DealNewWords();
      break;
    case BoosterTier::Tier2Booster:
      PlayHammerEffect();
      break;
    case BoosterTier::Tier3Booster:
      wordManager->ConvertFirstToJoker();
      break;
  }
}

engine::Routine GameManager::DealNewWords() {
  touchController->SetInputOn(false);
  // The pause panel may close, and turn touch on, before they have gone.
  for (Word* word : wordManager->CurrentPlaceableWords()) word->isSelectable = false;
  // The new words wait for the rise to finish, as they come from the point where its sprite
  // vanishes.
  co_await Play(tier1Rise);
  wordManager->effects->Throw(PoolManager::Respawn, RESPAWN_POINT);
  co_await wordManager->RefreshWordsForBooster(RESPAWN_POINT);
  AllowTouch();
}

engine::Routine GameManager::PlayHammerEffect() {
  // The words explode when the swing is over, not at the click.
  co_await Play(hammerSwing);
  OnHammerAnimationCompletedExplodeWords();
}

// Shared by the hammer booster and by the revival after a failed round, which skips the swing.
void GameManager::OnHammerAnimationCompletedExplodeWords() {
  audio::Sound("Wordblock/explosion").Play();
  wordManager->ExplodeAllPlacedWords();
  BackgroundExplosionGlow();
  engine::tween::ShakePosition(camera, 0.5f, {.strength = 26, .vibrato = 24});
  AllowTouch();
}

void GameManager::SendGameDataToAnalytics(GameEndStatus status) {
  // One report a round: the first call sets the flag, later ones return, and RestartGame clears
  // it.
  if (std::exchange(isDataSent_, true)) return;
  const Board& board = wordManager->board->rules;
  Sessions::SendGameEndEvent(status, {{"score", *score},
                                      {"max_combo", board.MaxCombo()},
                                      {"cross_count", board.CrossCount()},
                                      {"boom_count", boomCount_},
                                      {"game_duration", std::trunc(roundLength_) - clock_.timeRemaining}});
}

}  // namespace wordblock
