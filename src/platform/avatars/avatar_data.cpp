/*
 * Looks up avatar pictures by id in a table read from a JSON asset, and resolves the id stored in
 * the player's preferences. Ids count from 1 while the list counts from 0, so lookups pass the
 * range check first.
 */
#include "platform/avatars/avatar_data.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/io/json.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace platform {
namespace {

struct AvatarTable {
  QString defaultAvatarZintoIcon;
  std::vector<QString> avatarIcons;

  void Describe(auto& field) { field("defaultAvatarZintoIcon", defaultAvatarZintoIcon)("avatarIcons", avatarIcons); }
};

// Loaded at the first use and kept for the whole run.
const AvatarTable& Table() {
  static const auto table = engine::LoadAsset<AvatarTable>("Platform/data/avatars.json");
  return table;
}

bool Has(int id) { return id >= 1 && id <= AvatarData::Count(); }
int StoredId() { return foundation::PlayerPrefsManager::UserAvatarIndex(); }

}  // namespace

int AvatarData::Count() { return static_cast<int>(Table().avatarIcons.size()); }

QString AvatarData::ReturnAvatarIcon(int id) {
  return Has(id) ? Table().avatarIcons[id - 1] : Table().defaultAvatarZintoIcon;
}

QString AvatarData::ReturnCurrentAvatarIcon() { return ReturnAvatarIcon(StoredId()); }

// The upper bound is given as one past the last id: with 20 pictures, Int(1, 21).
int AvatarData::ReturnRandomAvatarId() { return engine::PlayRandom().Int(1, Count() + 1); }

// An unknown id, 0 included, becomes 1 here, whereas ReturnAvatarIcon gives it the default
// picture.
int AvatarData::GetCurrentAvatarType(int id) { return Has(id) ? id : 1; }

int AvatarData::GetSelectedAvatarType() { return GetCurrentAvatarType(StoredId()); }

}  // namespace platform
