#include "backend/providers/user_avatars_provider.h"

#include "backend/api/zinto_client_api.h"

namespace backend {
namespace {

engine::Task<> FetchAvatars(RowCache<UserAvatar>& cache) {
  if (const auto result = co_await ZintoClientApi::GetUserAvatars()) cache.value = result->UserAvatars;
}

}  // namespace

UserAvatarsProvider::UserAvatarsProvider(User* user)
    : UserProvider(user), avatars_(&FetchAvatars, Overlap::FetchAgain) {}

engine::Task<Rows<UserAvatar>> UserAvatarsProvider::GetUserAvatars(engine::Callback<const Rows<UserAvatar>&> onResult) {
  return avatars_.Read(std::move(onResult));
}

engine::Task<bool> UserAvatarsProvider::AddAvatarToUser(AvatarType avatarType, engine::Callback<bool> onResult) {
  const bool isAdded{co_await ZintoClientApi::AddAvatarToUser({static_cast<int>(avatarType)})};
  if (isAdded) {
    ZintoClientApi::GetUserWallet();
    ChangeAvatarAsOwned(avatarType);
  }
  onResult(isAdded);
  co_return isAdded;
}

void UserAvatarsProvider::ChangeAvatarAsOwned(AvatarType avatarType) {
  if (!avatars_.value) return;
  for (UserAvatar& avatar : *avatars_.value) {
    if (avatar.AvatarType == avatarType) avatar.IsOwnedByUser = true;
  }
}

}  // namespace backend
