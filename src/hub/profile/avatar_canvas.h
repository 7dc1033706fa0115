#pragma once

#include <vector>

#include "ads/skip_ads_base_button.h"
#include "backend/api/zinto_client_api.h"
#include "engine/scene/list_model.h"
#include "ui/controls/button.h"

namespace hub {

// Pays for the avatars that cost an ad.
class AvatarAdsButton : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void ActivateButton() { CheckButtonCondition(); }
  engine::Task<bool> Unlock();
};

// A tile that is neither owned nor has a price or an ad cannot be had.
struct AvatarTile {
  Q_GADGET
  QML_ANONYMOUS
  FIELD(int, id)
  FIELD(QString, icon)
  FIELD(bool, isSelectable)
  FIELD(bool, isLocked)
  FIELD(QString, price)
  FIELD(bool, takesAd)
  FIELD(bool, isRefused)  // too dear, or its ad is running
};

class AvatarCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, tiles, &tiles_)
  SHOWN(int, selectedId)
  SHOWN(QString, selectedAvatarIcon)
  SHOWN(bool, isLoading)
  AUTHORED(ui::Button*, saveButton)
  AUTHORED(ui::Button*, backButton)
  AUTHORED(hub::AvatarAdsButton*, avatarAdsButton)

 public:
  void CanvasActivation(bool isActive) { SetActive(isActive); }

  Q_INVOKABLE void OnTileClicked(int index);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  engine::Routine LoadAvatars();
  void Preview(int id);
  int TileOf(int id) const;
  void ShowAsOwned(int id);
  engine::Task<> BuyWithTokens(int id);
  engine::Task<> UnlockWithAd(int index);
  engine::Task<bool> AddAvatarToUser(int id);
  engine::Task<> Save();
  QString AcquisitionType(int id) const;

  engine::ListModel<AvatarTile> tiles_;
  std::vector<backend::UserAvatar> userAvatarData_;
  int previewedAvatarType_ = 0;
};

}  // namespace hub
