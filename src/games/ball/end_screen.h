#pragma once

#include "engine/scene/component.h"

namespace ball {

class GameManager;

// The end screen: it counts the goals, the stars and the rest out of the score, and hands the score over at its last
// key frame.
class EndScreenController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QObject*, opening)        // ends at the key frame where the goal scores shrink
  AUTHORED(QObject*, scoresDown)     // ends where the star and other scores shrink
  AUTHORED(QObject*, gradientsDown)  // ends where the screen has opened
  SHOWN(bool, startEndAnimation)
  SHOWN(int, allyScore)
  SHOWN(int, opponentScore)
  SHOWN(int, collectibleScore)
  SHOWN(int, gradientsScore)
  SHOWN(int, totalScore)

 public:
  void Initialize(GameManager* gameManager) { gameManager_ = gameManager; }
  void StartEndScreenAnimation(int allyGoals, int opponentGoals);
  void OnScoresScaleDownEvent();
  void OnGradientsScaleDownEvent();
  void OnEndOpeningAnimation();

 private:
  engine::Routine Run();

  QPointer<GameManager> gameManager_;
};

}  // namespace ball
