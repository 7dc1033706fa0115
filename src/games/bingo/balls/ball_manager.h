#pragma once

#include "games/bingo/balls/bingo_ball.h"
#include "games/bingo/round/time_manager.h"

namespace bingo {

// Calls one ball after another onto its rail, and scores each correct daub by the newest one's timer.
class BallManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(bingo::TimeManager*, timeManager)

 public:
  void StopBall();
  void ResumeBall();

  engine::Event<> OnFirstBallArrived;
  engine::Event<> OnSecondLessonBallDrawn;

 protected:
  void OnStarted() override;

 private:
  engine::Routine CallBalls();
  void GiveBall(int number);
  void ControlGainedScore(int number);

  QPointer<BingoBall> newest_;
};

}  // namespace bingo
