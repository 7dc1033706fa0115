#pragma once

#include "backend/api/models/player.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"

namespace backend {

// The steps of the hub's onboarding, which the backend remembers.
class UserTutorialProgressProvider : public UserProvider {
 public:
  explicit UserTutorialProgressProvider(User* user);

  engine::Task<Rows<UserTutorialProgress>> GetUserTutorialProgresses(
      engine::Callback<const Rows<UserTutorialProgress>&> onResult = {});

  // Waits for the steps. Pass {} for no callback.
  engine::Task<bool> IsTutorialDone(TutorialStep step, engine::Callback<bool> onResult);
  // Answers at once: false until the steps have come, and it sees to it that they do.
  bool IsTutorialDone(TutorialStep step);
  engine::Task<bool> IsAllTutorialDone();

  // Tells the backend, and marks the step once that has agreed.
  engine::Task<bool> DoneTutorial(TutorialStep step, engine::Callback<bool> onResult = {});
  // These do not tell the backend.
  engine::Task<> DoneLocalTutorialStep(TutorialStep step);
  engine::Task<> ResetLocalAllTutorialSteps();
  engine::Task<> DebugTutorialStepsConditions();

  static inline engine::Event<> OnTutorialProgressUpdated;

 private:
  RowCache<UserTutorialProgress> steps_;
};

}  // namespace backend
