/*
 * Plays a dealt board from the first touch until the next deal. Tile events build a selection
 * between the pressed tile and the one under the pointer, and each new selection is matched at
 * once against the hidden words. Finding the last wanted word, running out the board's countdown
 * and using the tier 1 booster all lead to SessionEnd, which settles the result and schedules
 * DealNextBoard. That goes back through Board, whose change of state runs OnStateEnd here.
 * sessionState and isGameOn decide between them whether input and countdown are live.
 */
#include "games/wordsearch/flow/game_state.h"

#include <algorithm>

#include "audio/sounds.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/wordsearch/flow/board.h"
#include "platform/money/conditional_reward_manager.h"

namespace wordsearch {

namespace {

using engine::PlayRandom;
using foundation::HapticManager;
using foundation::HapticType;
using Mood = Character::Mood;

constexpr float FAN_START_SECONDS = 0.4f;

bool Chance(float probability) { return PlayRandom().Float(0, 1) >= 1 - probability; }

}  // namespace

GameState::GameState(Board& board) : State(board), tutorial_(board) {}

engine::Routine GameState::OnStateStart() {
  UiManager& ui = board_.ui;
  clock_ = BoardClock(board_.difficulty);
  ui.grid->OnTileClicked.Replace(this, &GameState::OnClickTile);
  ui.grid->OnTileEntered.Replace(this, &GameState::OnEnterTile);
  ui.grid->OnTileExited.Replace(this, &GameState::OnExitTile);
  ui.grid->OnTileReleased.Replace(this, &GameState::OnReleaseTile);
  ui.boosterManager->OnPressed.Replace(this, &GameState::OnBoosterUsed);
  co_await engine::EndOfFrame();
  // A lesson needs its button set up, and the callback that follows the fees could clear the
  // lesson's tier through ActivateCheckBoosters.
  if (TaughtTier(board_.step) != 0) co_await engine::Until([&ui] { return !ui.boosterManager->AreFeesPending(); });

  tutorial_.Begin();
  if (!tutorial_.IsActive() && Chance(0.2f)) {
    engine::DelayedCall(this, PlayRandom().Float(1, 5), [] { audio::Sound("Wordsearch/creak").Play(); });
  }
  ui.boosterManager->ActivateCheckBoosters();
  board_.isTextAnimationCompleted = false;
  co_await engine::Seconds(board_.data.boardActivationTime);
  ui.character->SetCharacterAnimation(Mood::Idle);
}

void GameState::OnStateUpdate() {
  UiManager& ui = board_.ui;
  if (board_.sessionState == SessionState::GameTutorial) {
    clock_.Fill();
    ui.SetSessionTimeRate(1);
    return;
  }
  if (board_.sessionState != SessionState::Working || !board_.isGameOn) return;
  clock_.Advance(engine::clock::DeltaTime());
  ui.SetSessionTimeRate(clock_.Rate());
  if (clock_.IsOut()) {
    SessionEnd(false, false);
  } else if (clock_.IsLow() && ui.character->mood != Mood::Worried) {
    // The mood also marks that the warning has been given, so it is not repeated each frame while
    // the face stays worried.
    ui.character->SetCharacterAnimation(Mood::Worried);
    ui.gameCanvas->WarnOfLowTime();
  }
}

void GameState::OnStateEnd() {
  // A board already won still ends as won.
  if (winning_.IsRunning()) {
    winning_.Stop();
    SessionEnd(true, false);
  }
  // Has to follow the block above, since SessionEnd schedules a deal that must not outlive this
  // state.
  nextDeal_.Stop();
  board_.sessionState = SessionState::End;
  board_.ui.grid->OnTileClicked.Remove(this);
  board_.ui.grid->OnTileEntered.Remove(this);
  board_.ui.grid->OnTileExited.Remove(this);
  board_.ui.grid->OnTileReleased.Remove(this);
  board_.ui.boosterManager->OnPressed.Remove(this);
  ResetTileInputs();
  tutorial_.Close();
  board_.ui.gameCanvas->Calm();
  board_.ui.effectPool->RecycleType(LetterHighlightEffectController::POOL_NAME);
  // Last, because it moves the session number and the step on, and SessionEnd above still reads
  // the step of this board.
  board_.OnSessionEnded();
}

bool GameState::TakesInput() const { return board_.isGameOn && board_.sessionState != SessionState::End; }

void GameState::OnClickTile(int tile) {
  if (!TakesInput() || !tutorial_.IsInteractiveTutorialClickOkay(tile)) return;
  clickedTile_ = tile;
  tutorial_.CloseTutorial();
  OnEnterTile(tile);
}

void GameState::OnEnterTile(int tile) {
  if (!TakesInput() || !clickedTile_) return;
  targetTile_ = tile;
  CheckTiles();
}

void GameState::OnExitTile(int tile) {
  // The next tile may report its enter before this one reports its exit; the newer target is then
  // kept.
  if (clickedTile_ && targetTile_ == tile) targetTile_.reset();
}

void GameState::CheckTiles() {
  if (!clickedTile_ || !targetTile_) return;
  const auto run = SelectRun(board_.data, *clickedTile_, *targetTile_);
  // Without a run between the two tiles the last selection stays, and a release judges that one.
  if (!run) return;
  selection_ = *run;
  board_.ui.grid->ShowSelection(selection_);
  // The pitch climbs with the length: four tiles play at 1 + 0.15 * 4 = 1.6.
  audio::Sound("Wordsearch/pick").Play().SetPitch(1 + 0.15f * static_cast<float>(selection_.size()));
  CheckIfWordFound();
}

// A word is found as soon as the drag spells it, before the release.
bool GameState::CheckIfWordFound() {
  Session* session = board_.layout.Match(selection_);
  if (session) WordFound(*session);
  return session != nullptr;
}

void GameState::OnReleaseTile() {
  // A found word has already cleared clickedTile_, so its release ends here and is not treated as
  // a miss.
  if (!TakesInput() || !clickedTile_) return;
  WordNotFound();
  tutorial_.OpenTutorial();
  ResetTileInputs();
}

void GameState::ResetTileInputs() {
  clickedTile_.reset();
  targetTile_.reset();
  selection_.clear();
}

void GameState::WordNotFound() {
  audio::Sound("Wordsearch/fail").Play();
  HapticManager::CallHaptic(HapticType::Warning);
  for (const int index : selection_) {
    Tile& tile = board_.ui.grid->At(index);
    if (tile.tileState != Tile::TileState::Correct) tile.SetTileState(Tile::TileState::Wrong);
  }
  // Runs of one or two tiles get no reaction from the character; longer ones do about four times
  // in five.
  if (selection_.size() > 2 && Chance(0.8f)) {
    board_.ui.character->SetCharacterAnimation(Mood::Sad);
    audio::Sound("Wordsearch/hoot").Play();
  }
}

void GameState::WordFound(Session& session) {
  UiManager& ui = board_.ui;
  session.isFound = true;
  ++board_.tally.successWordCount;
  audio::Sound("Wordsearch/success").Play();
  HapticManager::CallHaptic(HapticType::Success);
  for (float order = 0; const int tile : selection_) ui.grid->At(tile).TileFoundDeactivate(order++ * FLIP_STAGGER);

  if (tutorial_.IsActive()) {
    tutorial_.InteractiveTutorialWordFound(session);
  } else {
    // At a clock rate of 0.5 and a streak of 3 a word is worth 1.5 times wordFoundMaxScore. The
    // rate is read before this word's time bonus is added.
    board_.WordFoundTileTextAnimation(
        selection_, clock_.Rate() * board_.data.wordFoundMaxScore * static_cast<float>(board_.tally.streakCount));
  }
  if (session.isConditionalReward) {
    platform::ConditionalRewardManager::EarnConditionalReward(
        GAME, 0,
        {.particleSpawnPosition = engine::CanvasCentre(&ui.grid->At(session.ReturnMediumTile())),
         .bannerCloseDelay = 1,
         .currentBalance = backend::BackendManager::UserSoftDollarBalance()});
  } else {
    ui.PanelOf(board_.layout, session).isFound = true;
  }
  // Only now, as the flips and the lights above still use the selection.
  ResetTileInputs();

  if (!board_.layout.FirstWanted()) {
    // Returning here leaves out the last word's time bonus, so finish time and ribbon are judged
    // on the clock without it.
    winning_ = BoardWon();
    return;
  }
  if (!session.isConditionalReward) clock_.AddWordBonus();
  if (Chance(0.4f)) ui.character->SetCharacterAnimation(Mood::Happy);
}

engine::Routine GameState::BoardWon() {
  if (Chance(0.4f)) board_.ui.character->SetCharacterAnimation(Mood::GoodJob);
  // From here on neither the countdown nor a booster can end the board another way.
  board_.sessionState = SessionState::End;
  // At once when points have landed on this board, else within 0.1 s: the last word's may still be flying.
  for (float waited = 0; !board_.isTextAnimationCompleted && waited <= 0.1f; waited += engine::clock::DeltaTime()) {
    co_await engine::NextFrame();
  }
  SessionEnd(true, false);
}

void GameState::OnBoosterUsed(platform::BoosterData* boosterData) {
  // Use spends the booster, so it is asked only when the board can take the effect.
  if (!TakesInput() || !board_.ui.boosterManager->Use(boosterData)) return;
  engine::log::Info(engine::Format("Booster data used, game type: {0}, dif: {1}", boosterData->game,
                                   engine::NameOf(boosterData->Tier())));
  tutorial_.OnBoosterClicked();
  if (boosterData->tier == 1) RenewTheBoard();
  if (boosterData->tier == 2) ActivateFanBooster();
  if (boosterData->tier == 3) HighlightTargetWord();
}

// The board has ended: unlike the other tiers, it is not played on while the next one is dealt, and that one brings
// its own offer.
void GameState::RenewTheBoard() {
  engine::Play(board_.ui.renewBoosterParticles);
  // Words still wanted are counted as missed, although the board ends as won.
  SessionEnd(true, true);
  tutorial_.OnBoosterTier1TutorialCompleted();
}

engine::Routine GameState::ActivateFanBooster() {
  // Holds both clocks and refuses input until OnBoosterEffectCompletedAction: the cards turn after
  // 0.65 s and play resumes after 0.85 s.
  board_.isGameOn = false;
  board_.sessionState = SessionState::BoosterTutorial;
  engine::Play(board_.ui.fan);
  co_await engine::Seconds(FAN_START_SECONDS + 0.25f);
  BoosterRotateSomeTilesThatDontIncludeWord();
  co_await engine::Seconds(0.2f);
  OnBoosterEffectCompletedAction(2);
}

void GameState::BoosterRotateSomeTilesThatDontIncludeWord() {
  Run fillers = board_.layout.Fillers();
  // Each place in turn takes a card from itself to the end.
  for (int place = 0; place < std::ssize(fillers); ++place) {
    std::swap(fillers[place], fillers[PlayRandom().Int(place, static_cast<int>(fillers.size()))]);
  }
  // The shuffle makes the kept front part a random choice. With fewer fillers than the drawn
  // count, say 20, all of them turn.
  fillers.resize(std::min<size_t>(fillers.size(), PlayRandom().Int(25, 34)));
  for (const int tile : fillers) board_.ui.grid->At(tile).TileBoostedRotating(PlayRandom().Float(0.15f, 0.4f));
}

void GameState::OnHighlightTargetWordBoosterUsed() {
  const Session* session = board_.layout.FirstWanted();
  if (!session) return;
  for (float order = 0; const int index : session->wordTiles) {
    Tile& tile = board_.ui.grid->At(index);
    auto* effect = board_.ui.effectPool->GetObject<LetterHighlightEffectController>(
        LetterHighlightEffectController::POOL_NAME, &tile);
    // The fourth letter starts 0.225 s after the first. A letter the pool has no effect for stays
    // unmarked but keeps its place in the rhythm.
    if (effect) tile.Highlight(*effect, order * 0.075f);
    ++order;
  }
}

void GameState::HighlightTargetWord() {
  OnHighlightTargetWordBoosterUsed();
  OnBoosterEffectCompletedAction(3);
}

void GameState::OnBoosterEffectCompletedAction(int tier) {
  board_.isGameOn = true;
  board_.sessionState = SessionState::Working;
  if (tier == 2) tutorial_.OnBoosterTier2TutorialCompleted();
  if (tier == 3) tutorial_.OnBoosterTier3TutorialCompleted();
  // Use closed the bar, so it is opened again here. This follows the lesson's completion, since
  // the call drops the lesson's tier.
  board_.ui.boosterManager->ActivateCheckBoosters();
}

void GameState::SessionEnd(bool isWin, bool isWithBooster) {
  UiManager& ui = board_.ui;
  Tally& tally = board_.tally;
  board_.sessionState = SessionState::End;
  ui.boosterManager->DeactivateBoosters();
  ResetTileInputs();
  if (!isWithBooster) engine::Play(ui.boardRenewParticles);
  tally.missedWordCount += static_cast<int>(std::ranges::count_if(board_.layout.sessionList, &Session::IsWanted));
  // Every ending deals on, after 0.3 s for a win and 0.6 s for a loss.
  nextDeal_ = DealNextBoard(isWin ? 0.3f : 0.6f);

  if (!isWin) {
    board_.OnTimeIsUp();
    board_.ResetStreak(false);
    return;
  }
  if (!tutorial_.IsActive()) tally.boardFinishTimes.push_back(clock_.Played());
  // A board ended by a booster may have its time recorded, but earns neither ribbon nor streak.
  if (isWithBooster) return;
  if (clock_.DeservesRibbon()) ui.ShowSuccessRibbon();
  if (board_.step != OnBoardingState::Mechanic) board_.IncreaseStreak();
}

engine::Routine GameState::DealNextBoard(float delay) {
  co_await engine::Seconds(delay);
  // Behind a revive offer the deal stays pending.
  co_await engine::Until([this] { return board_.isGameOn; });
  // Lets go of its own handle first: LoadGame changes the state, and OnStateEnd would otherwise
  // stop this routine while it is running.
  nextDeal_ = {};
  board_.LoadGame(false);
}

}  // namespace wordsearch
