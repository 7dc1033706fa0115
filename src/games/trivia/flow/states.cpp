/*
 * Runs the stages around the answer: loading, the offer of questions, the arrival of the cards and
 * the end of the run. The menu leads to the pick and on to answerState, which returns to the menu
 * or moves to the end; the end goes back to the menu for an endless question or closes the game. A
 * null question from Draw travels up as a null picker and ends the run for lack of questions.
 */
#include "games/trivia/flow/states.h"

#include "audio/sounds.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/trivia/flow/game_manager.h"
#include "games/trivia/trivia_manager.h"
#include "games/trivia/tullik_game.h"
#include "platform/platform_manager.h"

namespace trivia {
namespace {

using engine::RealSeconds;
using platform::PlatformManager;

constexpr int ENDLESS_MOD_QUESTION_LIMIT = 20;
constexpr int FIRST_GREAT_QUESTION = 7;
// The question at which BoosterLessons::DueAt first gives the first booster; the two have to
// change together.
constexpr int FIRST_BOOSTER_LESSON_QUESTION = 3;
// Has to stay under the 2.5 seconds for which AnswerState::FinishSwap keeps the clock frozen.
constexpr float SWAP_CARD_DELAY = 2.1f;

}  // namespace

void LoadingState::OnStateStart() { game_.ui.loadingAnimation->ActivateLoading(); }

void LoadingState::OnStateEnd() { game_.ui.loadingAnimation->DeactivateLoading(); }

engine::Routine MenuState::Run() {
  co_await RealSeconds(0.05f);
  QuestionPicker* chosen = co_await (game_.run.endlessModeContinue ? OfferEndlessQuestion() : OfferThreeQuestions());

  // Every picker but the chosen one gives its question back.
  for (QuestionPicker* picker : game_.ui.menuCanvas->Pickers()) {
    if (picker != chosen && picker->question) game_.descriptor.Pools().AddRemovedQuestion(picker->question);
  }
  chosen ? game_.OnQuestionPickerPicked(*chosen) : game_.EndForLackOfQuestions();
}

engine::Task<QuestionPicker*> MenuState::OfferThreeQuestions() {
  const auto& run = game_.run;
  game_.ui.menuCanvas->OnMenuActivated();
  co_await game_.ui.questionBarCanvas->OnMenuActivated(
      {run.currentQuestion, run.clock.QuestionScore(), tutorial::IsFirstPlay()});

  MenuCanvas::Offer offer{.questionNumber = run.currentQuestion};
  // All or nothing: if one difficulty has no question, those already drawn go back to the pools
  // here, because no picker holds them yet and Run could not return them.
  for (const DifficultyData& difficulty : game_.data.difficulties) {
    offer.questions.push_back(co_await Draw(difficulty.difficulty));
    if (offer.questions.back()) continue;
    offer.questions.pop_back();
    for (const QuestionPtr& question : offer.questions) game_.descriptor.Pools().AddRemovedQuestion(question);
    co_return nullptr;
  }
  if (game_.IsMoneyQuestion(run.currentQuestion))
    offer.moneyPicker = engine::PlayRandom().Int(0, static_cast<int>(offer.questions.size()));
  co_return co_await game_.ui.menuCanvas->ActivateQuestionPickers(offer);
}

engine::Task<QuestionPicker*> MenuState::OfferEndlessQuestion() {
  const QuestionPtr question = co_await Draw(Difficulty::Hard);
  if (!question) co_return nullptr;
  // Awaited only after the menu is activated; waiting here would hold the menu back until the
  // pick.
  const auto picked = game_.ui.menuCanvas->ActivateEndlessQuestion(game_.run.currentQuestion, question);
  game_.ui.menuCanvas->OnMenuActivated();
  co_return co_await picked;
}

// From a pool that has run dry it draws once more, after a reload.
engine::Task<QuestionPtr> MenuState::Draw(Difficulty difficulty) {
  const auto draw = [this, difficulty] {
    QuestionPools& pools = game_.descriptor.Pools();
    return game_.run.endlessModeContinue ? pools.ReturnEndlessModeQuestion(difficulty)
                                         : pools.ReturnRandomQuestion(difficulty, engine::PlayRandom());
  };

  // A question that comes with wantsReload is used at once while the reload runs unawaited. Only
  // an empty draw makes the player wait for the reload, and a second empty draw is returned as
  // null.
  const auto [question, wantsReload] = draw();
  if (question) {
    if (wantsReload) game_.descriptor.FetchQuestionsForReload();
    co_return question;
  }
  game_.ui.loadingAnimation->ActivateLoading();
  co_await game_.descriptor.FetchQuestionsForReload();
  game_.ui.loadingAnimation->DeactivateLoading();
  co_return draw().question;
}

void PickQuestionState::OnStateStart() {
  if (game_.run.boosterUsed) return ArrangeAnswersWithBooster();
  ArrangeAnswers();
}

// Cleared on the way out, so the next pick from the menu takes the usual path.
void PickQuestionState::OnStateEnd() { game_.run.boosterUsed = false; }

void PickQuestionState::OnPlatformResumed(float seconds) { game_.run.clock.AddTime(-seconds); }

engine::Routine PickQuestionState::ArrangeAnswers() {
  game_.run.record.NotePicked(*game_.run.picker->question);
  co_await game_.ui.menuCanvas->QuestionPickedAnimations(game_.run.picker);
  co_await CallCards(0);
  game_.states.ChangeState(game_.answerState);
}

// Does not wait for the cards: answerState starts at once, and its FinishSwap covers their
// arrival.
void PickQuestionState::ArrangeAnswersWithBooster() {
  game_.run.picker->OnChangeBoosterUsed();
  CallCards(SWAP_CARD_DELAY);
  game_.states.ChangeState(game_.answerState);
}

// Not a coroutine: the body runs at the call, so the clock is wound up even where the returned
// task is not awaited.
engine::Task<> PickQuestionState::CallCards(float extraDelay) {
  using enum AnswerCard::Guidance;
  auto& run = game_.run;
  const auto guidance = !tutorial::IsFirstPlay()                               ? None
                        : run.currentQuestion == FIRST_BOOSTER_LESSON_QUESTION ? Silent
                                                                               : Revealing;
  run.clock.WindUp();
  // The qualifier is needed because the member ArrangeAnswers hides the free function.
  return game_.ui.questionCanvas->ActivateCanvas(trivia::ArrangeAnswers(*run.picker->question, engine::PlayRandom()),
                                                 guidance, extraDelay);
}

engine::Routine EndState::Run() {
  auto& run = game_.run;
  // Only the first end enters, before the score can hold endless winnings. After a clean run of 10
  // questions currentQuestion is 11, and questionNumberEndless becomes 10.
  if (!std::exchange(isFirstEndless_, true)) {
    run.questionNumberEndless = run.currentQuestion - 1;
    run.totalScoreWithoutEndless = game_.root.score;
  }
  PlatformManager::SetEventSystem(false);
  game_.ui.menuCanvas->OnGameEnd();
  game_.root.OnGameTimeEnd();
  co_await RealSeconds(0.25f);

  if (co_await ReviewRun()) {
    // With 10 questions in all the limit is 30: once question 30 is answered, currentQuestion is
    // 31 and the popup is skipped.
    const bool hasQuestionsLeft = run.currentQuestion <= ENDLESS_MOD_QUESTION_LIMIT + game_.data.totalQuestionCount;
    if (hasQuestionsLeft && !run.isOutOfQuestions && co_await game_.ui.endlessPopup->ActivateEndlessModePopup())
      co_return co_await ContinueEndless();
    co_await RealSeconds(0.25f);
    co_await game_.ui.questionBarCanvas->FinishGameNormally(run.currentQuestion);
  }
  co_await OnBarAnimationsCompleted();
}

engine::Task<bool> EndState::ReviewRun() {
  auto& run = game_.run;
  if (run.endlessModeContinue && !run.endlessModeEnded) {
    co_await RealSeconds(0.3f);
    co_return true;
  }

  const bool isTournament = PlatformManager::ReturnCurrentTournamentType() != foundation::TournamentType::FreeToPlay;
  // After a clean run of 10, questionNumberEndless equals the total; ContinueEndless raises it to
  // 11, so a later fall in the endless mode still counts as kept.
  const QuestionBarCanvas::Ending ending{
      .question = run.currentQuestion,
      .isCleanRun = run.isAllQuestionsSuccess,
      .isKept = run.isAllQuestionsSuccess || run.isOutOfQuestions ||
                run.questionNumberEndless > game_.data.totalQuestionCount,
      .waitsForEndless = isTournament && run.isAllQuestionsSuccess,
  };
  // Advance has counted one past the last question; 11 goes back to 10 once the ending has taken
  // its number.
  if (ending.isCleanRun) run.currentQuestion = game_.data.totalQuestionCount;
  co_await game_.ui.questionBarCanvas->OnGameEnd(ending);
  co_return ending.waitsForEndless;
}

engine::Routine EndState::ContinueEndless() {
  game_.run.endlessModeContinue = true;
  co_await RealSeconds(0.2f);
  game_.ui.questionBarCanvas->NewQuestionAsked();
  co_await RealSeconds(0.8f);
  // Counted separately because ReviewRun pulled currentQuestion back: with 10 questions in all,
  // the first endless one is 11.
  game_.run.currentQuestion = ++game_.run.questionNumberEndless;
  game_.ui.boosterManager->isUseAvailable = true;
  game_.states.ChangeState(game_.menuState);
}

engine::Routine EndState::OnBarAnimationsCompleted() {
  auto& run = game_.run;
  run.endlessModeContinue = false;
  game_.ui.endScreen->ActivateEnd(game_.data.ReturnEndString(run.currentQuestion),
                                  run.currentQuestion >= FIRST_GREAT_QUESTION);
  foundation::HapticManager::CallHaptic(foundation::HapticType::RigidImpact);
  audio::Sound("Trivia/endScreen").Play();
  co_await RealSeconds(2.5f);

  // Only a fall in the endless mode restores the earlier score; a player who declines the popup
  // keeps the endless winnings.
  if (run.endlessModeEnded) game_.SetScore(run.totalScoreWithoutEndless);
  game_.root.OnGameEnded();
}

void EndState::OnStateEnd() { game_.ui.endScreen->DeactivateEnd(); }

}  // namespace trivia
