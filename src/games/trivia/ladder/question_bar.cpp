/*
 * Shows one bar of the question ladder through a run: it opens, lights up, is passed with a score,
 * moves to another canvas and is coloured at the end. Initialize must come first, as it stores the
 * ladder and the position that OnBarOpened returns to. The score kept when the bar is passed is
 * read again by the red ending.
 */
#include "games/trivia/ladder/question_bar.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"

namespace trivia {

namespace tween = engine::tween;

void QuestionBar::Initialize(int index, const TriviaData& data) {
  const QuestionBarInformation information = data.ReturnBarInformation(index);
  questionIndex = index;
  barWidth = information.barWidth;
  isMilestone = data.IsMilestone(index);
  anchorPosY_ = information.anchorPosY;
  // Remembered because the transitions give the bar another parent.
  ladder_ = parentItem();
}

void QuestionBar::OnNewGameLoad() {
  isPassed = false;
  light = Light::None;
  score_ = 0;
}

engine::Tween QuestionBar::OnBarOpened(float delay) {
  // A zoom still running could go on changing the values reset below.
  engine::StopAnimation(zoomOut);
  engine::StopAnimation(endZoomOut);
  // Comes before the centring, since an item's position is relative to its parent.
  setParentItem(ladder_);
  engine::SetCentre(this, engine::WorldSpace().ToItem({0, anchorPosY_}));
  setScale(0);
  setOpacity(1);
  label->setOpacity(1);
  highlight->setOpacity(0);
  return tween::Scale(this, 1, 0.5f).Delay(delay).Ease(QEasingCurve::OutCubic);
}

engine::Tween QuestionBar::Highlight(float seconds) {
  highlight->setOpacity(0);
  return tween::Fade(highlight, 1, seconds).Ease(QEasingCurve::OutCubic);
}

void QuestionBar::QuestionBarPassedAnimation(float questionScore, float seconds) {
  score_ = questionScore;
  scoreText = "+ " + engine::NumberText(score_);
  isPassed = true;
  Play(scoreGain);
  tween::Fade(highlight, 0, seconds).Ease(QEasingCurve::OutCubic);
}

void QuestionBar::OnTransitionAnimation(QQuickItem* canvas) {
  engine::Reparent(this, canvas);
  Play(zoomOut);
}

void QuestionBar::OnEndTransitionAnimation(QQuickItem* canvas) {
  engine::Reparent(this, canvas);
  Play(endZoomOut);
}

engine::Routine QuestionBar::OnEndColorAnimation(float delay, bool isTrue) {
  co_await RealSeconds(delay);
  light = isTrue ? Light::Green : Light::Red;
  if (isTrue) {
    Play(greenPop);
    co_return;
  }

  audio::Sound("Trivia/redLight").Play();
  co_await RealSeconds(0.1f);
  // Zero means the bar was not passed in this run or brought no points, so there is no loss to
  // show.
  if (score_ != 0) {
    scoreText = "- " + engine::NumberText(score_);
    Play(scoreLoss);
  }
  Highlight(0.4f).Delay(0.3f);
}

}  // namespace trivia
