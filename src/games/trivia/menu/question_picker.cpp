/*
 * Dresses a hexagon for one question and plays its stages: opening, counting the score, moving to
 * the stage, showing the text and leaving. Initialize resets it through Deactivate, so one picker
 * serves question after question. The count runs as a routine around a tween, and both are kept so
 * that a pick can cut them short.
 */
#include "games/trivia/menu/question_picker.h"

#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"

namespace trivia {

void QuestionPicker::Initialize(QuestionPtr offered, const TriviaData& data, int questionNumber) {
  Deactivate();
  question = std::move(offered);
  // When a lookup finds nothing, the terms and icon stay empty from Deactivate, but `tint` keeps
  // its last colour.
  if (const DifficultyData* difficulty = data.ReturnDifficultyData(question->difficulty)) {
    tint = QColor(difficulty->colour);
    difficultyTerm = difficulty->difficultyNameKey;
  }
  if (const CategoryData* category = data.ReturnCategoryData(question->category)) {
    categoryTerm = category->categoryKeyName;
    icon = category->ReturnIcon(question->difficulty);
  }
  maxScore_ = static_cast<int>(data.ReturnQuestionMaxScore(question->difficulty, questionNumber));
  // Later questions leave the old score in place, as CountScore counts up from it.
  if (questionNumber == 1) score = maxScore_;
}

void QuestionPicker::Deactivate() {
  SetActive(false);
  for (QObject* animation : {opening, toStage, reveal, swap, leaving}) engine::StopAnimation(animation);
  engine::tween::KillAll(this);
  question = nullptr;
  isRealMoneyQuestion = false;
  showsMoney = false;
  showsPickedMoney = false;
  outcome = Outcome::Open;
  difficultyTerm = QString();
  categoryTerm = QString();
  icon = QString();
  questionText = QString();
}

engine::Wait QuestionPicker::OnPickerOpenAnimation() {
  // Hidden before it becomes active, so that it doesn't show at full opacity ahead of the opening.
  setOpacity(0);
  SetActive(true);
  return Play(opening);
}

void QuestionPicker::ScoreTextEffect(bool isHapticAvailable) {
  scoreCount_ = CountScore();
  if (isHapticAvailable) ThrobWhileCounting();
}

engine::Routine QuestionPicker::CountScore() {
  co_await Play(scoreSwell);
  countTween_ = engine::tween::To(this, score, static_cast<float>(maxScore_), 1).Ease(QEasingCurve::OutCubic);
  co_await countTween_;
  Play(scoreSettle);
}

engine::Routine QuestionPicker::ThrobWhileCounting() {
  constexpr float PERIOD = 0.3f;
  // Beats at 0, 0.3, 0.6 and 0.9, so four at most, and fewer if the count is stopped.
  for (float elapsed = 0; elapsed < 1 && IsCounting(); elapsed += PERIOD) {
    foundation::HapticManager::CallHaptic(foundation::HapticType::MediumImpact);
    co_await Seconds(PERIOD);
  }
}

void QuestionPicker::StopScoreTextSequence() {
  // The routine is stopped as well as the tween, and the score then set by hand, so the label ends
  // on maxScore_ wherever the count had got to.
  scoreCount_.Stop();
  countTween_.Kill();
  engine::StopAnimation(scoreSwell);
  Play(scoreSettle);
  score = maxScore_;
}

void QuestionPicker::RealMoneyActivation() {
  isRealMoneyQuestion = true;
  showsMoney = true;
}

void QuestionPicker::RealMoneyIconPicked() {
  showsMoney = false;
  // The flag is read when the delay is over, so a picker deactivated in the meantime shows no
  // picked money.
  engine::DelayedCall(this, 1, [this] { showsPickedMoney = isRealMoneyQuestion; });
}

void QuestionPicker::OnQuestionPositionedForAnswering() { Play(toStage); }

void QuestionPicker::OnQuestionPreparedReadyForAnswering() {
  questionText = question->text;
  Play(reveal);
}

engine::Routine QuestionPicker::OnChangeBoosterUsed() {
  Play(swap);
  co_await RealSeconds(1);
  // Leave or Deactivate may have cleared the question during the wait.
  if (question) questionText = question->text;
}

engine::Routine QuestionPicker::Leave() {
  // Cleared before the animation, so the picker holds no question while it is still leaving.
  question = nullptr;
  engine::StopAnimation(opening);
  co_await Play(leaving);
  Deactivate();
}

}  // namespace trivia
