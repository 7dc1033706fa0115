#pragma once

#include <QObject>
#include <QVector2D>
#include <set>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "games/ball/rules/table.h"

namespace ball {

class Agent;
class Pitch;

// Places the stages' agents as the score grows.
class ProgressManager {
 public:
  static constexpr int EDGE_SCORE = 4000;
  static constexpr int EDGE_STEP = 1000;

  ProgressManager(Pitch& pitch, const std::vector<Stage>& stages, const std::vector<SpawnLocation>& spawnLocations);

  void GenerateStage(int score);
  void ResetProgress();
  void OnAgentHit(Agent* agent);
  // A spider has sent this obstacle back: its location stays in use until the reset, but no longer refers to it.
  void Forget(const Agent* agent);

  int CurrentStage() const { return currentStage_; }
  int PlacementCount() const { return static_cast<int>(placementLocations_.size()); }
  bool CheckIfLocationInUse(SpawnLocationId id) const;

 private:
  struct PlacementLocation {
    SpawnLocationId spawnLocationId;
    Agent* fillerAgent;  // null once a spider has taken it away
  };

  int GetStageIndex(int score) const;
  void HandleEdgeScores(int score);
  void SpawnAgent(const AgentSettings& settings);
  const SpawnLocation* GetSpawnLocation(SpawnLocationId id) const;
  Agent* GetFillerAgent(const AgentSettings& settings) const;

  Pitch& pitch_;
  const std::vector<Stage>& stages_;
  const std::vector<SpawnLocation>& spawnLocations_;
  std::vector<PlacementLocation> placementLocations_;
  int lastStageScore_ = 0;
  int currentStage_ = -1;
};

// An obstacle spawner that the round does not drive: obstacles reach the pitch through the stages.
class ObstaclesController : public QObject {
 public:
  static constexpr float SPAWN_INTERVAL = 15;

  ObstaclesController(Pitch& pitch, std::vector<QVector2D> spawnPositions, engine::Random& random, QObject* owner);

  void SpawnObstacle(int, float) {}
  // After that many seconds, at a place not used before.
  void SpawnObstacle(float seconds);

  int activeObstacles = 0;  // it may go below zero

 private:
  Pitch& pitch_;
  const std::vector<QVector2D> spawnPositions_;
  engine::Random& random_;
  std::set<int> usedIndex_;
};

}  // namespace ball
