#include "backend/providers/user_details_provider.h"

#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "foundation/core/custom_logger.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/time/safe_date_time.h"

namespace backend {

using foundation::CustomLogger;
using foundation::PlayerPrefsManager;
using foundation::SafeDateTime;

UserDetailsProvider::UserDetailsProvider(User* user)
    : UserProvider(user),
      tempTotalGameCount_(PlayerPrefsManager::PlayedTotalGameCount()),
      lastSyncTime_(SafeDateTime::RealTimeSinceStartup()) {
  ListenUntilReplaced(PlayerPrefsManager::OnTotalPlayedGameCountUpdated, this,
                      &UserDetailsProvider::OnTotalPlayedGameCountUpdated);
  ListenUntilReplaced(BackendManager::OnSignInAlreadyLinkedAccount, this,
                      &UserDetailsProvider::OnSignInAlreadyLinkedAccount);
}

engine::Task<> UserDetailsProvider::SynchronizeBackendWithLocal(QString key, QString value) {
  if (co_await ZintoClientApi::UpdateUserDetails({.DetailKey = key, .DetailValue = value})) {
    CustomLogger::Log("User synced details with backend total game count");
  }
}

engine::Task<> UserDetailsProvider::SynchronizeLocalWithBackend() {
  const auto result = co_await ZintoClientApi::GetUserDetails();
  if (!result || !result->UserDetails || !Owner().IsSignedIn()) co_return;
  PlayerPrefsManager::SetPlayedTotalGameCount(result->UserDetails->TotalGameCount);
  CustomLogger::Log("User has synced local details with backend");
}

void UserDetailsProvider::OnTotalPlayedGameCountUpdated() {
  const int count = PlayerPrefsManager::PlayedTotalGameCount();
  const float now = SafeDateTime::RealTimeSinceStartup();
  if (count <= tempTotalGameCount_ || now - lastSyncTime_ <= SYNC_BACKEND_WITH_LOCAL_INTERVAL) return;

  SynchronizeBackendWithLocal(TOTAL_GAME_COUNT_KEY, QString::number(count));
  lastSyncTime_ = now;
  tempTotalGameCount_ = count;
  CustomLogger::Log("User details sync with backend total game count");
}

void UserDetailsProvider::OnSignInAlreadyLinkedAccount() {
  SynchronizeLocalWithBackend();
  CustomLogger::Log("User has logged in his old account, sync details local with backend");
}

}  // namespace backend
