#pragma once

#include "backend/providers/user_provider.h"
#include "engine/time/routine.h"

namespace backend {

// Keeps the backend's count of played games in step with the device's.
class UserDetailsProvider : public UserProvider {
 public:
  static constexpr char TOTAL_GAME_COUNT_KEY[] = "total_game_count";
  // In milliseconds: the least time between two pushes.
  static constexpr float SYNC_BACKEND_WITH_LOCAL_INTERVAL = 180'000;

  explicit UserDetailsProvider(User* user);

  engine::Task<> SynchronizeBackendWithLocal(QString key, QString value);
  // Takes the backend's count, even when it is the smaller.
  engine::Task<> SynchronizeLocalWithBackend();

 private:
  void OnTotalPlayedGameCountUpdated();
  void OnSignInAlreadyLinkedAccount();

  int tempTotalGameCount_;  // as last pushed
  float lastSyncTime_;
};

}  // namespace backend
