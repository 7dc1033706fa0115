/*
 * Runs one ball's two parallel tweens: the ring that is drawn and the reward time that is scored.
 * Arrive must come first, as it sets the time that RunTimer counts down.
 */
#include "games/bingo/balls/bingo_ball.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace bingo {

engine::Task<> BingoBall::Arrive(float rewardTime) {
  co_await Seconds(0.1f);
  timeRemain_ = rewardTime;
  isActivated = true;
  co_await Seconds(0.2f);
}

engine::Task<> BingoBall::RunTimer() {
  ringTween_ = engine::tween::To(this, ring, 0, timeRemain_).Ease(QEasingCurve::Linear);
  // Eased, so the extra score falls fastest at first.
  rewardTween_ = engine::tween::Value(this, timeRemain_, 0, timeRemain_, [this](float left) { timeRemain_ = left; });
  co_await rewardTween_;
  timeRemain_ = 0;
}

void BingoBall::EmptyRing() {
  // The reward tween keeps running, so RunTimer still lasts its full time after a daub.
  ringTween_.Kill();
  ring = 0;
}

void BingoBall::ArrangeBall() {
  place = place + 1;
  // With a `railLength` of 4, the fifth shift makes `place` 5 and the ball is destroyed 0.2 s
  // later.
  if (place > railLength) engine::DelayedGameCall(this, 0.2f, [this] { engine::Destroy(this); });
}

void BingoBall::StopBall() {
  if (!ringTween_.IsActive()) return;
  ringTween_.Pause();
  rewardTween_.Pause();
}

void BingoBall::ClearTweens() {
  ringTween_.Kill();
  rewardTween_.Kill();
}

void BingoBall::ResumeBall() {
  ringTween_.Resume();
  rewardTween_.Resume();
}

}  // namespace bingo
