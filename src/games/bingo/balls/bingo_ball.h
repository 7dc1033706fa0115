#pragma once

#include "engine/scene/component.h"

namespace bingo {

// One called number, with its reward timer.
class BingoBall : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(int, ballNumber)
  TUNED(int, railLength, 4)
  SHOWN(bool, isActivated)
  SHOWN(float, ring, 1)
  // 0 on show, then along the rail, and off it past `railLength`.
  SHOWN(int, place)

 public:
  // Over when the ball has come to rest.
  engine::Task<> Arrive(float rewardTime);
  // Over when the reward time is.
  engine::Task<> RunTimer();
  float TimeRemain() const { return timeRemain_; }
  void EmptyRing();
  void ArrangeBall();

  // A ball whose ring a daub has emptied is not paused.
  void StopBall();
  void ResumeBall();
  void ClearTweens();

 private:
  float timeRemain_ = 0;
  engine::Tween ringTween_;
  engine::Tween rewardTween_;
};

}  // namespace bingo
