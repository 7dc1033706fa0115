/*
 * Plays out one question from the start of its clock to its settlement. A card click, a booster or
 * the time-out can bring the end; the one that does clears isAnswerClickAvailable_, which shuts
 * out the others. Each outcome then passes through QuestionAnsweredCheckLeftQuestions to Advance
 * or Fall, which choose the next state. A swap of the question is the exception: it leaves through
 * pickQuestionState and comes back with changeBoosterActive_ still set, which is how OnStateStart
 * tells a return from a fresh question.
 */
#include "games/trivia/flow/answer_state.h"

#include "audio/sounds.h"
#include "engine/time/clock.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/trivia/flow/game_manager.h"
#include "games/trivia/trivia_manager.h"
#include "games/trivia/tullik_game.h"
#include "platform/platform_manager.h"

namespace trivia {
namespace {

using engine::RealSeconds;
using foundation::BoosterTier;
using foundation::GameEndStatus;
using foundation::HapticManager;
using foundation::HapticType;
using platform::PlatformManager;

constexpr int LAST_REVIVABLE_QUESTION = 9;
constexpr float FIFTY_FIFTY_SECONDS = 2;

void BuzzTwice(QObject* owner, HapticType type) {
  HapticManager::CallHaptic(type);
  engine::DelayedCall(owner, 0.3f, [type] { HapticManager::CallHaptic(type); });
}

}  // namespace

void AnswerState::OnStateStart() {
  Run& run = game_.run;
  isOnBoosterTutorial_ = false;
  isAnswerClickAvailable_ = true;
  run.clock.Begin(game_.data.ReturnQuestionMaxScore(run.picker->question->difficulty, run.currentQuestion));
  game_.ui.menuCanvas->timeBar->SetTimeBar(1, true);

  // The state object outlives the swap, so the flag set in ChangeQuestion is still here.
  // FinishSwap turns the boosters and input back on, and no lesson begins.
  if (changeBoosterActive_) {
    boosterFlow_ = FinishSwap();
    return;
  }
  run.currentQuestion <= 1 ? game_.ui.boosterManager->GameStartActivateBoosters()
                           : game_.ui.boosterManager->ActivateCheckBoosters();
  if (const auto tier = game_.ui.boosterManager->Lessons().DueAt(run.currentQuestion))
    boosterFlow_ = TeachBooster(*tier);
}

void AnswerState::OnStateUpdate() {
  if (!isAnswerClickAvailable_) return;
  using enum QuestionClock::Pace;
  QuestionClock& clock = game_.run.clock;
  TimeBar& timeBar = *game_.ui.menuCanvas->timeBar;

  // Frozen wins over Double, so a swap or a lesson stops the clock in the endless mode too.
  const auto pace = isOnBoosterTutorial_ || changeBoosterActive_ ? Frozen
                    : game_.run.endlessModeContinue              ? Double
                                                                 : Normal;
  const QuestionClock::Moment moment = clock.Advance(engine::clock::DeltaTime(), pace);
  timeBar.SetTimeBar(clock.Rate(), false);
  if (moment.hasExpired) OnTimeExpired();
  if (moment.beginsHurry) timeBar.TimeHurryEffect();
  if (moment.beat == QuestionClock::Beat::None) return;

  timeBar.UpdateQuestionScore(clock.QuestionScore());
  audio::Sound(moment.beat == QuestionClock::Beat::Tick ? "Trivia/tick" : "Trivia/tock").Play();
  if (clock.IsInHurry()) HapticManager::CallHaptic(HapticType::RigidImpact);
}

// Time away counts even while the pace is Frozen. The score is refreshed here, but a time-out is
// acted on only in OnStateUpdate.
void AnswerState::OnPlatformResumed(float seconds) {
  if (!isAnswerClickAvailable_) return;
  game_.run.clock.SkipAway(seconds);
  game_.ui.menuCanvas->timeBar->UpdateQuestionScore(game_.run.clock.QuestionScore());
}

// GameManager asks this before it admits a booster. The swap needs its own test because
// isAnswerClickAvailable_ stays true throughout it.
bool AnswerState::IsAnswerClickAvailable() const {
  return isAnswerClickAvailable_ && game_.run.clock.QuestionTime() > 0 && !changeBoosterActive_;
}

engine::Routine AnswerState::TeachBooster(BoosterTier tier) {
  isOnBoosterTutorial_ = true;
  PlatformManager::SetEventSystem(false);
  co_await RealSeconds(1.5f);
  co_await game_.ui.boosterManager->OpenTutorial(tier);
  isOnBoosterTutorial_ = false;
  game_.ui.boosterManager->UnmaskButton(tier);
}

void AnswerState::OnBoosterClicked(BoosterTier tier) {
  // Noted at once: it is paid for even if the clock runs out before its effect.
  game_.run.record.NoteBoosterUse(game_.run.currentQuestion, static_cast<int>(tier));
  switch (tier) {
    case BoosterTier::Tier1Booster:
      // Kept in boosterFlow_ so that OnTimeExpired can stop it midway.
      boosterFlow_ = ChangeQuestion();
      return;
    case BoosterTier::Tier2Booster:
      OnAnswerClicked(game_.ui.questionCanvas->CorrectCard(), /*isWithBooster=*/true);
      return;
    case BoosterTier::Tier3Booster:
      boosterFlow_ = FiftyFifty();
      return;
  }
}

engine::Routine AnswerState::ChangeQuestion() {
  Run& run = game_.run;
  changeBoosterActive_ = true;
  run.boosterUsed = true;
  game_.ui.boosterManager->DeactivateBoosters();
  engine::Play(game_.ui.tier1BoosterEffect);
  PlatformManager::SetEventSystem(false);
  co_await RealSeconds(0.5f);

  run.picker->question =
      game_.descriptor.Pools().ReturnQuestionWithSameCategoryAndDifficulty(run.picker->question, engine::PlayRandom());
  co_await RealSeconds(0.75f);
  // Ending this state stops its routines, this one among them, so the change comes last.
  game_.states.ChangeState(game_.pickQuestionState);
}

// The clock stays frozen for the first 2.5 seconds, then runs for 0.5 before input returns, 3
// seconds after the start.
engine::Routine AnswerState::FinishSwap() {
  co_await RealSeconds(2.5f);
  changeBoosterActive_ = false;
  game_.ui.boosterManager->ActivateCheckBoosters();
  co_await RealSeconds(0.5f);
  PlatformManager::SetEventSystem(true);
}

// The clock is not frozen here; the 2 seconds added outweigh the 1 second spent with input off.
engine::Routine AnswerState::FiftyFifty() {
  engine::Play(game_.ui.tier3BoosterEffect);
  game_.run.clock.AddTime(FIFTY_FIFTY_SECONDS);
  PlatformManager::SetEventSystem(false);
  co_await RealSeconds(1);

  PlatformManager::SetEventSystem(true);
  game_.ui.questionCanvas->OnFiftyFiftyBoosterClicked();
}

engine::Routine AnswerState::OnTimeExpired() {
  // Time away can run the clock out under a tutorial or a swap, which must not go on afterwards.
  boosterFlow_.Stop();
  game_.ui.boosterManager->CloseTutorial();
  // With the click closed, OnStateUpdate returns early and cannot expire the same question again.
  // A swap flag left set would send the next OnStateStart down the swap branch.
  isAnswerClickAvailable_ = changeBoosterActive_ = game_.run.boosterUsed = false;

  game_.run.clock.ForfeitScore();
  game_.ui.menuCanvas->timeBar->OnTimeExpired();
  game_.ui.menuCanvas->timeBar->UpdateQuestionScore(0);
  game_.ui.questionCanvas->OnTimeExpired();
  game_.run.picker->OnQuestionAnswered(false);
  game_.root.gameEndStatus = GameEndStatus::timeover;
  BuzzTwice(this, HapticType::Warning);
  co_await RealSeconds(1);
  // Goes straight to the settlement, so a time-out gets no revive offer.
  co_await QuestionAnsweredCheckLeftQuestions(false);
}

void AnswerState::OnAnswerClicked(AnswerCard& card, bool isWithBooster) {
  if (!IsAnswerClickAvailable()) return;
  isAnswerClickAvailable_ = false;
  game_.ui.questionCanvas->ShowResult(card);
  if (card.IsCorrect() && tutorial::IsFirstPlay()) {
    if (game_.run.currentQuestion == 1) tutorial::Report(tutorial::Step::FirstAnswer);
    PlatformManager::SetEventSystem(false);
  }
  OnQuestionAnswered(card.IsCorrect(), isWithBooster);
}

engine::Routine AnswerState::OnQuestionAnswered(bool isAnswerTrue, bool isWithBooster) {
  Run& run = game_.run;
  run.picker->OnQuestionAnswered(isAnswerTrue);
  // The exchange stands last because && stops at the first false: the single offer is spent only
  // by a wrong answer on question 9 or earlier. A wrong answer on question 10 gets no offer and
  // leaves it unspent.
  if (!isAnswerTrue && run.currentQuestion <= LAST_REVIVABLE_QUESTION && std::exchange(canContinueOnFail_, false)) {
    isAnswerTrue = co_await OfferRevive();
    // A revived player climbs on, but Advance must find no points to add for this question.
    if (isAnswerTrue) run.clock.ForfeitScore();
    run.picker->OnQuestionAnswered(isAnswerTrue);
  }

  audio::Sound(isAnswerTrue ? "Trivia/correct" : "Trivia/wrong").Play();
  BuzzTwice(this, isAnswerTrue ? HapticType::Success : HapticType::Failure);
  if (!isAnswerTrue) game_.root.gameEndStatus = GameEndStatus::fail;
  // Reading the flag also clears it, so one question cannot pay twice.
  if (isAnswerTrue && std::exchange(run.picker->isRealMoneyQuestion, false)) game_.EarnMoney();
  if (isWithBooster) engine::Play(game_.ui.tier2BoosterEffect);
  game_.ui.menuCanvas->timeBar->OnQuestionAnswered(isAnswerTrue);

  co_await RealSeconds(isWithBooster ? 1.6f : 1);
  co_await QuestionAnsweredCheckLeftQuestions(isAnswerTrue);
}

engine::Task<bool> AnswerState::OfferRevive() {
  co_await RealSeconds(1);
  co_return co_await game_.root.CheckGameEndRevive(foundation::GameEndFailType::TullikFailRevive);
}

engine::Routine AnswerState::QuestionAnsweredCheckLeftQuestions(bool isAnswerTrue) {
  Run& run = game_.run;
  if (!isAnswerTrue) run.clock.ForfeitScore();
  // Has to come before Advance, which raises currentQuestion, and after the forfeit, so that the
  // record gets the final score.
  run.record.NoteResolved(run.currentQuestion, run.clock.QuestionScore(), run.clock.WholeSecondsTaken());

  game_.ui.questionCanvas->OnQuestionAnsweringCompleted();
  run.picker->Leave();
  game_.ui.boosterManager->DeactivateBoosters();
  co_await (isAnswerTrue ? Advance() : Fall());
}

engine::Routine AnswerState::Advance() {
  Run& run = game_.run;
  // Keeps what a fall would cost. Scores of 100 and 150 with no checkpoint between them put 250 at
  // risk; passing a checkpoint sets it to 0, that question's own score included.
  run.passingScore =
      game_.data.IsPassingAvailable(run.currentQuestion) ? 0 : run.passingScore + run.clock.QuestionScore();
  // Compares the old number, then raises it: with 10 questions in all, answering the tenth gives
  // wasLast true and currentQuestion 11. In the endless mode the number is already past the total,
  // so a right answer there leads to endState, which may offer the next question.
  const bool wasLast = run.currentQuestion++ >= game_.data.totalQuestionCount;
  co_await game_.ui.menuCanvas->CorrectAnswerMoneyAnimations(run.clock.QuestionScore(),
                                                             {&game_, &GameManager::ChangeScore});

  co_await RealSeconds(wasLast ? 0.25f : 0.75f);
  run.isAllQuestionsSuccess = wasLast;
  wasLast ? game_.states.ChangeState(game_.endState) : game_.states.ChangeState(game_.menuState);
}

engine::Routine AnswerState::Fall() {
  Run& run = game_.run;
  run.isAllQuestionsSuccess = false;
  run.endlessModeEnded = run.endlessModeContinue;
  game_.ui.menuCanvas->OnQuestionAnsweringCompleted();
  // An endless fall takes nothing here; EndState later puts back the score from before the endless
  // mode.
  if (!run.endlessModeEnded) {
    game_.ChangeScore(-static_cast<int>(run.passingScore));
    co_await RealSeconds(0.25f);
  }
  game_.states.ChangeState(game_.endState);
}

}  // namespace trivia
