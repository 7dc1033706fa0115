/*
 * Takes the main screen from an offer of questions to a chosen picker, and on to the answer.
 * ActivateQuestionPickers fills and opens the pickers and waits for a click, while
 * ActivateEndlessQuestion fills the first one and counts it as picked at once. The chosen picker
 * then goes to QuestionPickedAnimations, which sends the others away and brings in the time bar.
 * CorrectAnswerMoneyAnimations flies the points into the total and dismisses that bar. Initialize
 * must come first, as it finds the pickers and links their clicks.
 */
#include "games/trivia/menu/menu_canvas.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/trivia/flow/tutorial.h"
#include "games/trivia/rules/ladder_rules.h"
#include "platform/platform_manager.h"

namespace trivia {
namespace {

using foundation::HapticManager;
using foundation::HapticType;
using platform::PlatformManager;

constexpr float INTERRUPTED_COUNT_DELAY = 0.5f;
// The particles dip on their way, and land a little below the middle of the total.
constexpr qreal WORLD_UNIT = 30;
constexpr qreal JUMP_HEIGHT = -4 * WORLD_UNIT;
constexpr QPointF LANDING_OFFSET(0, 1.5 * WORLD_UNIT);

}  // namespace

// `data` is kept by pointer and must outlive the canvas.
void MenuCanvas::Initialize(const TriviaData& data) {
  data_ = &data;
  questionPickers_ = engine::FindBelow<QuestionPicker>(pickerMain);
  for (QuestionPicker* picker : questionPickers_)
    picker->OnClick.Listen(this, [this, picker] { onPickerClicked_.Raise(picker); });
}

void MenuCanvas::ShowHeader(int number) {
  questionNumber = number;
  isPassingLevel = data_->IsMilestone(number);
  showsHeader = true;
  showsSettings = true;
  // Clears what the last question left. An endless question opens just the first picker again, so
  // the others stay hidden.
  for (QuestionPicker* picker : questionPickers_) {
    picker->Deactivate();
    picker->SetInteractable(false);
  }
}

engine::Task<QuestionPicker*> MenuCanvas::ActivateQuestionPickers(Offer offer) {
  // Read once, before a step is reported to the tutorial, so that the whole pick goes by the same
  // answer.
  const bool isGuided = tutorial::IsFirstPlay();
  ShowHeader(offer.questionNumber);
  showsFrame = true;
  explainsPickers = isGuided && offer.questionNumber == 1;
  for (std::size_t i = 0; i < questionPickers_.size(); ++i) {
    // The offer needs a question for each picker, as at() throws past the end.
    questionPickers_[i]->Initialize(offer.questions.at(i), *data_, offer.questionNumber);
    questionPickers_[i]->isGuided = isGuided;
    questionPickers_[i]->isEndless = false;
  }
  // Has to follow Initialize, which clears the money flag by way of Deactivate.
  if (offer.moneyPicker) questionPickers_.at(*offer.moneyPicker)->RealMoneyActivation();
  co_await OpenPickers();

  QuestionPicker* chosen = co_await engine::NextRaise(onPickerClicked_);
  OnQuestionPickerPicked(*chosen);
  if (isGuided && offer.questionNumber == 1) tutorial::Report(tutorial::Step::QuestionPicked);
  // A pick during the count jumps the scores to their final values, and the pause lets the labels
  // settle before the game goes on.
  if (std::ranges::any_of(questionPickers_, &QuestionPicker::IsCounting)) {
    std::ranges::for_each(questionPickers_, &QuestionPicker::StopScoreTextSequence);
    co_await RealSeconds(INTERRUPTED_COUNT_DELAY);
  }
  co_return chosen;
}

engine::Task<> MenuCanvas::OpenPickers() {
  audio::Sound("Trivia/cardsComing").Play();
  engine::DelayedCall(this, 1, [] { audio::Sound("Trivia/pickScore").Play(); });
  engine::Wait opened;
  // The openings start together, and the wait that is kept is that of the last picker.
  for (QuestionPicker* picker : questionPickers_) opened = picker->OnPickerOpenAnimation();
  co_await opened;

  for (QuestionPicker* picker : questionPickers_) {
    HapticManager::CallHaptic(HapticType::SoftImpact);
    picker->SetInteractable(true);
    // For question 1 Initialize has already set the full score, so there is nothing to count. Just
    // the front picker asks for the throb, or the haptics would come once per picker.
    if (questionNumber > 1) picker->ScoreTextEffect(picker == questionPickers_.front());
  }
  PlatformManager::SetEventSystem(true);
}

engine::Task<QuestionPicker*> MenuCanvas::ActivateEndlessQuestion(int number, QuestionPtr question) {
  ShowHeader(number);
  PlatformManager::SetEventSystem(true);
  QuestionPicker* picker = questionPickers_.front();
  picker->Initialize(question, *data_, number);
  picker->isEndless = true;
  picker->OnPickerOpenAnimation();
  // No click is awaited here, so the pick is made directly, with the same haptic and the same
  // locking of the pickers.
  OnQuestionPickerPicked(*picker);

  // From the second on, it waits like a pick that cut a count short.
  if (std::exchange(hasPickedEndless_, true)) co_await RealSeconds(INTERRUPTED_COUNT_DELAY);
  co_await NextFrame();  // the opening puts the picker in its slot first
  co_return picker;
}

void MenuCanvas::OnQuestionPickerPicked(QuestionPicker& picker) {
  picker.RealMoneyIconPicked();
  explainsPickers = false;
  HapticManager::CallHaptic(HapticType::HeavyImpact);
  for (QuestionPicker* each : questionPickers_) each->SetInteractable(false);
}

engine::Task<> MenuCanvas::QuestionPickedAnimations(QuestionPicker* picker) {
  showsSettings = false;
  showsFrame = false;
  for (QuestionPicker* other : questionPickers_) {
    // In endless mode the others are already inactive and have nothing to leave.
    if (other != picker && other->IsActive()) other->Leave();
  }
  picker->OnQuestionPositionedForAnswering();
  co_await RealSeconds(0.5f);

  co_await timeBar->GetQuestionTimeBar(picker->tint,
                                       data_->ReturnQuestionMaxScore(picker->question->difficulty, questionNumber));
  picker->OnQuestionPreparedReadyForAnswering();
  if (!tutorial::IsFirstPlay() || questionNumber != 1) co_return;

  co_await timeExplanation->Show();
  timeExplanation->Close();
  tutorial::Report(tutorial::Step::TimeExplained);
}

engine::Task<> MenuCanvas::CorrectAnswerMoneyAnimations(float score, engine::Callback<int> onLanded) {
  const QList<QQuickItem*> particles = scoreParticles->childItems();
  // The shares are whole points, so what onLanded receives adds up to the floored score.
  const std::vector<int> shares = SplitScore(score, static_cast<int>(particles.size()));
  const QPointF landing =
      engine::FromCanvas(scoreParticles, engine::CanvasCentre(totalScoreContainer) + LANDING_OFFSET);

  engine::Tween flight;
  for (int i = 0; i < std::ssize(particles); ++i) {
    QQuickItem* particle = particles[i];
    engine::SetCanvasCentre(particle, engine::CanvasCentre(questionScoreText));
    // Each particle starts 0.2 s after the one before, the third at 0.4 s. The last tween made is
    // thus the last to land, and awaiting it covers the others.
    flight = engine::tween::Jump(particle, landing, JUMP_HEIGHT, 1, 0.5f).Delay(0.2f * i);
    flight.OnStart(particle, [particle] { particle->setVisible(true); }).OnComplete(this, [=, this, share = shares[i]] {
      particle->setVisible(false);
      totalScoreContainer->OnScoreIncreased();
      onLanded(share);
    });
  }
  audio::Sound("Trivia/scoreFlight").Play();
  co_await flight;

  HapticManager::CallHaptic(HapticType::SoftImpact);
  totalScoreContainer->OnScoreIncreaseFinished();
  OnQuestionAnsweringCompleted();
}

}  // namespace trivia
