#pragma once

#include "backend/api/models/experience.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"
#include "foundation/enums.h"

namespace backend {

class UserExperienceProvider : public UserProvider {
 public:
  static constexpr int UNKNOWN = -1;

  explicit UserExperienceProvider(User* user);

  // UNKNOWN after a failed fetch.
  engine::Task<int> GetUserTotalExperience();
  engine::Task<int> GetUserLevel();
  // The total as a percentage of what the next level requires; 0 at the top.
  engine::Task<float> GetUserLevelProgress();

  engine::Task<> UpdateUserExperienceProgress(std::vector<ExperienceActionType> actions);
  // The platform calls this on the signed-in user's provider, at every opening of a game.
  void OnGameOpened(foundation::GameType gameType);

 private:
  Cache<int> total_;
};

}  // namespace backend
