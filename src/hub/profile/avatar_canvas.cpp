/*
 * Shows the avatars that the backend offers as tiles and lets the player preview, buy, unlock or
 * save one. Each enabling clears the preview and loads the list, from which TileFor derives what a
 * click may do. A click then previews the avatar at once, pays with tokens or runs an ad, and a
 * successful payment or a watched ad ends in ShowAsOwned. Save works on the previewed id alone.
 * Because the list can be reloaded during a wait, tiles are found again by id afterwards.
 */
#include "hub/profile/avatar_canvas.h"

#include <algorithm>

#include "backend/api/user.h"
#include "backend/providers/user_avatars_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/avatars/avatar_data.h"
#include "platform/platform_manager.h"

namespace hub {
namespace {

using backend::BackendManager;
using backend::UserAvatar;
using foundation::TransactionCurrency;
using platform::AvatarData;
using platform::PlatformManager;

int IdOf(const UserAvatar& avatar) { return static_cast<int>(avatar.AvatarType); }

AvatarTile TileFor(const UserAvatar& avatar) {
  AvatarTile tile{
      .id = IdOf(avatar), .icon = AvatarData::ReturnAvatarIcon(IdOf(avatar)), .isLocked = !avatar.IsOwnedByUser};
  // An unowned avatar that needs a purchase keeps every flag but isLocked unset, so OnTileClicked
  // does nothing with it.
  if (!avatar.IsOwnedByUser && avatar.IapRequired) return tile;

  if (!avatar.IsOwnedByUser && avatar.TransactionCurrency == TransactionCurrency::Zinto) {
    tile.price = engine::NumberText(avatar.price);
    // A balance equal to the price is enough; only a dearer avatar is refused.
    tile.isRefused = avatar.price > BackendManager::UserZintoBalance();
  } else if (!avatar.IsOwnedByUser && avatar.TransactionCurrency == TransactionCurrency::SkipAds) {
    tile.takesAd = true;
  } else {
    tile.isSelectable = true;
  }
  return tile;
}

}  // namespace

engine::Task<bool> AvatarAdsButton::Unlock() {
  const bool isEarned = ads::IsEarned(co_await WatchOrSkip(ads::RewardedType::Avatar));
  CheckButtonCondition();
  co_return isEarned;
}

void AvatarCanvas::OnCreated() {
  saveButton->OnClick.Listen(this, &AvatarCanvas::Save);
  backButton->OnClick.Listen(this, [this] { CanvasActivation(false); });
}

void AvatarCanvas::OnEnabled() {
  // Zero stands for no preview, which lets Save return without doing anything.
  previewedAvatarType_ = 0;
  selectedId = AvatarData::GetSelectedAvatarType();
  selectedAvatarIcon = AvatarData::ReturnCurrentAvatarIcon();
  avatarAdsButton->ActivateButton();
  LoadAvatars();
}

engine::Routine AvatarCanvas::LoadAvatars() {
  // Emptied before the wait, so a click made while the list loads finds no row and is dropped.
  tiles_.Reset();
  userAvatarData_.clear();
  isLoading = true;
  const auto avatars = co_await BackendManager::User()->UserAvatarsProvider->GetUserAvatars();
  if (!avatars) co_return;

  userAvatarData_ = *avatars;
  std::vector<AvatarTile> rows;
  std::ranges::transform(userAvatarData_, std::back_inserter(rows), &TileFor);
  tiles_.Reset(std::move(rows));
  isLoading = false;
}

void AvatarCanvas::OnTileClicked(int index) {
  if (index < 0 || index >= tiles_.Count()) return;
  const AvatarTile tile = tiles_.Rows()[index];
  if (tile.isSelectable) return Preview(tile.id);
  if (tile.isRefused) return;
  // TileFor gives a tile an ad or a price but not both, so one click starts at most one way of
  // paying.
  if (tile.takesAd) UnlockWithAd(index);
  if (!tile.price.isEmpty()) BuyWithTokens(tile.id);
}

void AvatarCanvas::Preview(int id) {
  selectedId = previewedAvatarType_ = id;
  selectedAvatarIcon = AvatarData::ReturnAvatarIcon(id);
}

// -1 when the page has been rebuilt meanwhile without it.
int AvatarCanvas::TileOf(int id) const {
  const auto found = std::ranges::find(tiles_.Rows(), id, &AvatarTile::id);
  return found == tiles_.Rows().end() ? -1 : static_cast<int>(found - tiles_.Rows().begin());
}

// The preview follows even when the tile is gone, since the avatar has been had all the same.
void AvatarCanvas::ShowAsOwned(int id) {
  if (const int index = TileOf(id); index >= 0)
    tiles_.Set(index, {.id = id, .icon = AvatarData::ReturnAvatarIcon(id), .isSelectable = true});
  Preview(id);
}

engine::Task<> AvatarCanvas::BuyWithTokens(int id) {
  if (co_await AddAvatarToUser(id)) ShowAsOwned(id);
}

// The tile waits while its ad runs, and opens before the backend has agreed.
engine::Task<> AvatarCanvas::UnlockWithAd(int index) {
  // The copy is kept over the wait: its id finds the row again if the index has moved meanwhile.
  AvatarTile tile = tiles_.Rows()[index];
  // OnTileClicked ignores a refused tile, so a second click cannot start another ad.
  tile.isRefused = true;
  tiles_.Set(index, tile);
  if (!co_await avatarAdsButton->Unlock()) {
    // An ad that was not watched may be tried again.
    tile.isRefused = false;
    if (const int now = TileOf(tile.id); now >= 0) tiles_.Set(now, tile);
    co_return;
  }
  ShowAsOwned(tile.id);
  co_await AddAvatarToUser(tile.id);
}

engine::Task<bool> AvatarCanvas::AddAvatarToUser(int id) {
  PlatformManager::SetEventSystem(false);
  const bool isAdded =
      co_await BackendManager::User()->UserAvatarsProvider->AddAvatarToUser(static_cast<backend::AvatarType>(id));
  PlatformManager::SetEventSystem(true);

  if (!isAdded) engine::log::Error(engine::Format("Avatar {0} could not be added to the user.", id));
  const auto entry = std::ranges::find(userAvatarData_, id, &IdOf);
  // Keeps the loaded data in step with the backend, so AcquisitionType reports "owned" when the
  // avatar is saved later.
  if (isAdded && entry != userAvatarData_.end()) entry->IsOwnedByUser = true;
  co_return isAdded;
}

engine::Task<> AvatarCanvas::Save() {
  const int id = previewedAvatarType_;
  if (id == 0 || id == foundation::PlayerPrefsManager::UserAvatarIndex()) co_return;

  PlatformManager::SetEventSystem(false);
  const auto saving = BackendManager::SaveAvatarId(id);
  foundation::AnalyticsManager::SendEvent(
      foundation::AnalyticsUtility::PlatformProfileAvatarChangeEventName,
      {{"selected_picture", engine::Format("p_{0}", id)}, {"acquire_type", AcquisitionType(id)}});
  // The page closes without waiting for the save to end, while the input stays off until it has.
  CanvasActivation(false);
  co_await saving;
  PlatformManager::SetEventSystem(true);
}

QString AvatarCanvas::AcquisitionType(int id) const {
  const auto entry = std::ranges::find(userAvatarData_, id, &IdOf);
  if (entry == userAvatarData_.end()) return {};
  // Ownership is asked first: a bought avatar still carries its currency but counts as owned.
  if (entry->IsOwnedByUser) return "owned";
  if (entry->IapRequired) return "iap";
  if (entry->TransactionCurrency == TransactionCurrency::Zinto) return "zinto";
  return entry->TransactionCurrency == TransactionCurrency::SkipAds ? "ads" : "owned";
}

}  // namespace hub
