/*
 * Fades an answer card in after its delay and takes an eliminated one out of play. Guidance
 * decides which cards accept a click, and whether the wrong ones stay dim and the right one
 * shines.
 */
#include "games/trivia/cards/answer_card.h"

#include "engine/tween/tweens.h"

namespace trivia {

engine::Routine AnswerCard::ActivateCard(QuestionAnswer content, float fadeDelay, Guidance guidance) {
  // Stops fades left from the last question, which would otherwise go on changing the opacity set
  // below.
  engine::tween::KillAll(this);
  answer = content.answer;
  isCorrect_ = content.isCorrect;
  mark = Mark::Plain;
  shines = false;
  setOpacity(0);
  SetInteractable(false);
  co_await RealSeconds(fadeDelay);

  SetInteractable(isCorrect_ || guidance == Guidance::None);
  const bool isDimmed = !isCorrect_ && guidance == Guidance::Revealing;
  co_await engine::tween::Fade(this, isDimmed ? 0.4 : 1, 0.8f).Ease(QEasingCurve::Linear);
  shines = isCorrect_ && guidance == Guidance::Revealing;
}

void AnswerCard::Eliminate() {
  engine::tween::Fade(this, 0.5, 0.2f);
  SetInteractable(false);
  answer = QString();
}

}  // namespace trivia
