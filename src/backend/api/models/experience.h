/*
 * Carries the experience messages: the level thresholds, the player's total, and the report of
 * actions that earn more. The total and the gain come in separate answers, and each level is
 * paired with the experience it requires.
 */
#pragma once

#include <QStringList>

#include "backend/api/models/common.h"

namespace backend {

// Numbered from 0 without gaps, so DUEL_GAME is 3 and DAILY_REWARD_1 is 11. Requests carry the
// names, so renaming a member changes what the backend receives.
NAMED_ENUM(ExperienceActionType, REGULAR_GAME = 0, REGULAR_GAME_5, REGULAR_GAME_10, DUEL_GAME, DUEL_GAME_5,
           DUEL_GAME_10, TOURNAMENT_ENTRANCE, TOURNAMENT_TOP_20, TOURNAMENT_TOP_10, TOURNAMENT_TOP_3, TOURNAMENT_WINNER,
           DAILY_REWARD_1, DAILY_REWARD_2, DAILY_REWARD_3, DAILY_REWARD_4, DAILY_REWARD_5, DAILY_REWARD_6,
           DAILY_REWARD_7, TASK_STEP_COMPLETED, TASK_COMPLETED, MONEY_WITHDRAW);

struct GetLevelThresholdsRequest {};
struct LevelThreshold {
  int Level = 0;
  int RequiredExperience = 0;

  void Describe(auto& field) { field("level_id", Level)("required_experience", RequiredExperience); }
};
API_RESPONSE(GetLevelThresholdsResponse, std::vector<LevelThreshold>, LevelThresholds);

struct GetUserExperienceRequest {};
struct UserExperienceResponse {
  int TotalExperience = 0;

  void Describe(auto& field) { field("total_experience", TotalExperience); }
};
// The payload is qualified because the member has the same name as its type.
API_RESPONSE(GetUserExperienceResponse, backend::UserExperienceResponse, UserExperienceResponse);

struct UpdateExperienceActionRequest {
  QStringList ExperienceActionTypes;  // the names of ExperienceActionType members
};
struct UpdateExperienceResponse {
  int TotalUpdatedExperience = 0;  // what the actions added, not the new total

  void Describe(auto& field) { field("total_updated_experience", TotalUpdatedExperience); }
};
API_RESPONSE(UpdateExperienceActionResponse, backend::UpdateExperienceResponse, UpdateExperienceResponse);

}  // namespace backend
