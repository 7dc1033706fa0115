#pragma once

#include <QString>

namespace platform {

// The avatars' pictures, which are emoji, by id from 1 up. `Avatar { icon: ... }` draws one.
class AvatarData {
 public:
  static int Count();

  // The default picture for an id that is not in the table.
  static QString ReturnAvatarIcon(int id);
  static QString ReturnCurrentAvatarIcon();
  static QString ReturnRandomAvatarIcon() { return ReturnAvatarIcon(ReturnRandomAvatarId()); }

  static int ReturnRandomAvatarId();
  static int ReturnDefaultAvatarId() { return 0; }
  // The id when the table has it, else the first.
  static int GetCurrentAvatarType(int id);
  static int GetSelectedAvatarType();
};

}  // namespace platform
