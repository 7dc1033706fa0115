/*
 * Plays three animations in turn and changes the shown numbers between them, from counts of goals
 * and stars to the points they brought. The last step hands control back to the game manager.
 * Without a pitch nothing starts.
 */
#include "games/ball/end_screen.h"

#include "audio/sounds.h"
#include "games/ball/game_manager.h"

namespace ball {

void EndScreenController::StartEndScreenAnimation(int allyGoals, int opponentGoals) {
  const Pitch* pitch = gameManager_ ? gameManager_->GetPitch() : nullptr;
  if (!pitch) return;
  allyScore = allyGoals;
  opponentScore = opponentGoals;
  totalScore = pitch->score;
  collectibleScore = pitch->collectedCollectibleCount;
  gradientsScore = 0;
  startEndAnimation = true;
  audio::Sound("Ball/end_screen").Play();
  Run();
}

engine::Routine EndScreenController::Run() {
  co_await Play(opening);
  OnScoresScaleDownEvent();
  co_await Play(scoresDown);
  OnGradientsScaleDownEvent();
  co_await Play(gradientsDown);
  OnEndOpeningAnimation();
}

// The goal counts give way to their points: 3 goals worth 100 each turn from 3 into 300.
void EndScreenController::OnScoresScaleDownEvent() {
  const Pitch* pitch = gameManager_->GetPitch();
  allyScore = pitch->allyGoalCount * pitch->Scores().goalScore;
  opponentScore = pitch->opponentGoalCount * pitch->Scores().enemyGoalScore;
}

void EndScreenController::OnGradientsScaleDownEvent() {
  const Pitch* pitch = gameManager_->GetPitch();
  const ScoreValues& scores = pitch->Scores();
  collectibleScore = pitch->collectedCollectibleCount * scores.collectibleScore;
  // What goals and stars do not explain: a score of 1000 with 300, 100 and 100 points from them
  // leaves 500.
  gradientsScore = pitch->score - pitch->allyGoalCount * scores.goalScore -
                   pitch->opponentGoalCount * scores.enemyGoalScore -
                   pitch->collectedCollectibleCount * scores.collectibleScore;
}

void EndScreenController::OnEndOpeningAnimation() {
  if (gameManager_) gameManager_->OnEndAnimationFinish();
  startEndAnimation = false;
}

}  // namespace ball
