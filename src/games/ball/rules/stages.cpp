/*
 * Turns the score into agents on the pitch. GenerateStage is called with the current total after
 * scoring, finds the stage for it and spawns that stage's agents when the stage has changed; from
 * EDGE_SCORE on it repeats the last stage at intervals. The placement list records which location
 * each agent took, and decides whether a later spawn adds an agent, changes the one there or does
 * nothing. ResetProgress empties it between rounds.
 */
#include "games/ball/rules/stages.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/extensions/math_extensions.h"
#include "games/ball/rules/pitch.h"

namespace ball {

ProgressManager::ProgressManager(Pitch& pitch, const std::vector<Stage>& stages,
                                 const std::vector<SpawnLocation>& spawnLocations)
    : pitch_(pitch), stages_(stages), spawnLocations_(spawnLocations) {}

void ProgressManager::GenerateStage(int score) {
  if (stages_.empty()) return;
  if (score >= EDGE_SCORE) return HandleEdgeScores(score);
  const int index = GetStageIndex(score);
  // Any change of stage spawns, also one to a lower stage after the score has dropped.
  if (index == currentStage_) return;
  lastStageScore_ = score;
  currentStage_ = index;
  for (const AgentSettings& settings : stages_[index].agentSettings) SpawnAgent(settings);
}

// Searches from the end, so the limits must ascend: with limits 0, 300 and 900 a score of 450
// gives index 1. A score below every limit keeps the current stage, or takes the first if there is
// none yet.
int ProgressManager::GetStageIndex(int score) const {
  for (int index = static_cast<int>(stages_.size()) - 1; index >= 0; --index) {
    if (stages_[index].limit <= score) return index;
  }
  return currentStage_ == -1 ? 0 : currentStage_;
}

void ProgressManager::HandleEdgeScores(int score) {
  // Measured from the score of the last spawn, not in round thousands. If that was 3200, a score
  // of 4000 does nothing, 4210 spawns, and the next is due at 5210.
  if (score - lastStageScore_ < EDGE_STEP) return;
  for (const AgentSettings& settings : stages_.back().agentSettings) SpawnAgent(settings);
  lastStageScore_ = score;
}

void ProgressManager::SpawnAgent(const AgentSettings& settings) {
  const SpawnLocation* location = GetSpawnLocation(settings.spawnLocationId);
  if (!location) return;
  switch (settings.agentType) {
    case AgentClass::OpponentPlayer: {
      if (CheckIfLocationInUse(settings.spawnLocationId)) {
        // The cast gives null when an obstacle holds the location or its agent was forgotten; the
        // request is then dropped.
        if (auto* player = dynamic_cast<OpponentPlayer*>(GetFillerAgent(settings))) player->ChangeBehaviour(settings);
        return;
      }
      OpponentPlayer& player = pitch_.Players().Pull();
      player.Place(ToVector(location->position));
      player.Spawn(settings);
      placementLocations_.push_back({location->id, &player});
      return;
    }
    case AgentClass::Obstacle: {
      if (CheckIfLocationInUse(settings.spawnLocationId)) return;
      Obstacle& obstacle = pitch_.Obstacles().Pull();
      obstacle.Place(ToVector(location->position));
      obstacle.Spawn();
      placementLocations_.push_back({location->id, &obstacle});
      return;
    }
    case AgentClass::Spider:
      return;
  }
}

// An unknown id falls back to the first location; null means that there are no locations at all.
const SpawnLocation* ProgressManager::GetSpawnLocation(SpawnLocationId id) const {
  const auto found = std::ranges::find(spawnLocations_, id, &SpawnLocation::id);
  if (found != spawnLocations_.end()) return &*found;
  return spawnLocations_.empty() ? nullptr : &spawnLocations_.front();
}

Agent* ProgressManager::GetFillerAgent(const AgentSettings& settings) const {
  const auto found =
      std::ranges::find(placementLocations_, settings.spawnLocationId, &PlacementLocation::spawnLocationId);
  return found == placementLocations_.end() ? nullptr : found->fillerAgent;
}

bool ProgressManager::CheckIfLocationInUse(SpawnLocationId id) const {
  return std::ranges::any_of(placementLocations_,
                             [id](const PlacementLocation& each) { return each.spawnLocationId == id; });
}

void ProgressManager::OnAgentHit(Agent* agent) {
  // Only obstacles free their location when hit. A player keeps its own until the reset, so later
  // stages change its behaviour instead of adding another.
  if (!agent || agent->Type() != AgentType::Obstacle) return;
  const auto found = std::ranges::find(placementLocations_, agent, &PlacementLocation::fillerAgent);
  if (found != placementLocations_.end()) placementLocations_.erase(found);
}

void ProgressManager::Forget(const Agent* agent) {
  for (PlacementLocation& placement : placementLocations_) {
    if (placement.fillerAgent == agent) placement.fillerAgent = nullptr;
  }
}

void ProgressManager::ResetProgress() {
  currentStage_ = -1;
  // The list is emptied before the agents are reset, so a call back into this manager cannot
  // disturb the loop.
  for (const PlacementLocation& placement : std::exchange(placementLocations_, {})) {
    if (placement.fillerAgent) placement.fillerAgent->ResetAgent();
  }
}

ObstaclesController::ObstaclesController(Pitch& pitch, std::vector<QVector2D> spawnPositions, engine::Random& random,
                                         QObject* owner)
    : QObject(owner), pitch_(pitch), spawnPositions_(std::move(spawnPositions)), random_(random) {
  pitch.OnObstacleCollision.Listen(this, [this] { --activeObstacles; });
}

void ObstaclesController::SpawnObstacle(float seconds) {
  engine::DelayedGameCall(this, seconds, [this] {
    // Read when the timer fires, so calls that wait together do not pick the same place. Used
    // places are not given back; when none is left, nothing spawns.
    const std::vector<int> used(usedIndex_.begin(), usedIndex_.end());
    const auto index = foundation::RandomWithExclusions(random_, 0, static_cast<int>(spawnPositions_.size()), used);
    if (!index) return;
    usedIndex_.insert(*index);
    Obstacle& obstacle = pitch_.Obstacles().Pull();
    obstacle.Place(spawnPositions_[*index]);
    obstacle.Spawn();
    ++activeObstacles;
  });
}

}  // namespace ball
