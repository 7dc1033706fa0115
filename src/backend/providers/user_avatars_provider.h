#pragma once

#include "backend/api/models/player.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"

namespace backend {

// The catalogue of avatars, and which of them the player owns.
class UserAvatarsProvider : public UserProvider {
 public:
  explicit UserAvatarsProvider(User* user);

  engine::Task<Rows<UserAvatar>> GetUserAvatars(engine::Callback<const Rows<UserAvatar>&> onResult = {});
  // Buys it. The wallet is read again afterwards, which this does not wait for.
  engine::Task<bool> AddAvatarToUser(AvatarType avatarType, engine::Callback<bool> onResult = {});
  void ChangeAvatarAsOwned(AvatarType avatarType);

 private:
  RowCache<UserAvatar> avatars_;
};

}  // namespace backend
