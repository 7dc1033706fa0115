/*
 * Draws numbers one by one, runs each as a timed ball and turns daubs into points. A single
 * routine sets the pace: wait for the game, draw, spawn, let the ball arrive, run its timer,
 * repeat until nothing is left to draw. The routine and the score handler share `newest_`, whose
 * remaining time decides what a daub is worth.
 */
#include "games/bingo/balls/ball_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"

namespace bingo {

void BallManager::OnStarted() {
  game->OnCorrectTilePressed.Listen(this, &BallManager::ControlGainedScore);
  game->OnGameOver.Listen(this, &BallManager::StopBall);
  game->OnGameReset.Listen(this, [this] {
    for (BingoBall* ball : engine::FindBelow<BingoBall>(this)) ball->ClearTweens();
  });
  CallBalls();
}

engine::Routine BallManager::CallBalls() {
  const auto isGameOn = [this] { return game->IsGameOn(); };
  co_await Seconds(1);
  for (bool isFirstBall = true;; isFirstBall = false) {
    co_await Until(isGameOn);
    const auto ball = game->draw.Draw(game->data, game->card, game->stage, engine::PlayRandom());
    if (!ball) co_return;
    GiveBall(ball->number);
    if (!newest_) co_return;
    if (ball->bringsSecondLesson) OnSecondLessonBallDrawn.Raise();

    co_await newest_->Arrive(game->ballRewardTime);
    if (isFirstBall) OnFirstBallArrived.Raise();
    // Checked again because the game may have been stopped while the ball was arriving, and its
    // timer must not start during a hold.
    co_await Until(isGameOn);
    if (isFirstBall) timeManager->StartTimer();
    co_await newest_->RunTimer();
    co_await Seconds(0.05f);
  }
}

void BallManager::GiveBall(int number) {
  // Older balls shift before the new one exists; in the other order the new ball would be found
  // too and lose place 0.
  for (BingoBall* older : engine::FindBelow<BingoBall>(this)) older->ArrangeBall();
  newest_ = engine::Instantiate<BingoBall>("Bingo/BingoBallView", this, {{"ballNumber", number}});
  audio::Sound("Bingo/number_appear").Play();
  game->tracker.NumberAppeared(number);
}

void BallManager::ControlGainedScore(int number) {
  // Between two balls' timers a daub scores nothing.
  if (!newest_ || newest_->TimeRemain() <= 0) return;
  int extra = 0;
  // If the reward time is 5 and 3 remain, the newest number earns `minScore` plus the extra for 2;
  // an older number earns `minScore` alone.
  if (number == newest_->ballNumber) {
    newest_->EmptyRing();
    extra = game->data.CalculateExtraScore(game->ballRewardTime - newest_->TimeRemain());
  }
  game->scoreManager->AddScore(game->data.minScore + extra);
}

void BallManager::StopBall() {
  if (newest_) newest_->StopBall();
}

void BallManager::ResumeBall() {
  if (newest_ && !game->isGameOver) newest_->ResumeBall();
}

}  // namespace bingo
