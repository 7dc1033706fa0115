/*
 * Brings in the arc of time, fills it, and then follows the rate it is given until it leaves.
 * `fill` is a part of a whole circle, so rates from 0 to 1 are scaled by TIME_MAX_RATE.
 */
#include "games/trivia/menu/time_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/tween/tweens.h"

namespace trivia {
namespace {
// The part of a circle that a full bar covers.
constexpr float TIME_MAX_RATE = 0.211f;
}  // namespace

engine::Routine TimeBar::GetQuestionTimeBar(QColor difficultyColour, float maxScore) {
  tint = difficultyColour;
  fill = 0;
  isHurry = false;
  hasFailed = false;
  UpdateQuestionScore(maxScore);
  SetActive(true);
  co_await Play(slideIn);

  engine::tween::To(this, fill, TIME_MAX_RATE, 0.5f).Ease(QEasingCurve::OutCubic);
  Play(scorePop);
  // Shorter than the 0.5 s fill, so the caller goes on while the arc is still filling.
  co_await RealSeconds(0.3f);
}

engine::Routine TimeBar::Leave() {
  co_await Play(slideOut);
  SetActive(false);
}

void TimeBar::SetTimeBar(float rate, bool isImmediate) {
  const qreal target = TIME_MAX_RATE * std::clamp(rate, 0.0f, 1.0f);
  // Closes a part of the gap each frame: a fifth at 0.02 s, and the whole of it from 0.1 s up,
  // where the cap prevents overshooting.
  fill = isImmediate ? target : std::lerp(*fill, target, std::min(1.0, 10.0 * engine::clock::DeltaTime()));
}

void TimeBar::UpdateQuestionScore(float questionScore) { score = static_cast<int>(std::floor(questionScore)); }

void TimeBar::OnQuestionAnswered(bool isAnswerTrue) {
  hasFailed = !isAnswerTrue;
  isHurry = false;
}

void TimeBar::OnTimeExpired() {
  OnQuestionAnswered(false);
  SetTimeBar(0, true);
}

}  // namespace trivia
