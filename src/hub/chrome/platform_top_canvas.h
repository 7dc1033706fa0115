#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "ui/controls/button.h"

namespace backend {
struct GameWallet;
}

namespace hub {

// The bar above every page: the profile, the balances and the reward icons. It lies in front of the game-end canvas.
class PlatformTopCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsProfile)
  SHOWN(bool, showsZinto)
  SHOWN(bool, showsSoftDollar)
  SHOWN(bool, showsSkippedAds)
  SHOWN(bool, showsShopButton)
  SHOWN(bool, showsDailyReward)
  SHOWN(bool, showsJackpot)
  SHOWN(QString, avatarIcon)
  SHOWN(QString, usernameText)
  SHOWN(QString, zintoText)
  SHOWN(QString, softDollarText)
  SHOWN(QString, skippedAdsText)
  AUTHORED(ui::Button*, profileButton)
  AUTHORED(ui::Button*, zintoShopButton)
  AUTHORED(ui::Button*, softDollarHistoryButton)
  AUTHORED(QQuickItem*, zintoIconTransform)
  AUTHORED(QQuickItem*, softDollarRect)
  // The reward features put their icons in these; the bar shows and hides them. An empty slot takes no room.
  AUTHORED(QQuickItem*, dailyRewardSlot)
  AUTHORED(QQuickItem*, jackpotSlot)
  AUTHORED(QQuickItem*, plinkoSlot)

 public:
  // Where earned tokens fly to; null without a bar.
  static QQuickItem* ZintoIconTransform();

  void Initialize();
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }

  // The wallet page shows its payment cards, or else a payment overlay.
  void OnWalletPageStatusChanged(bool isOnPaymentCards) { showsProfile = isOnPaymentCards; }
  void OnCashbackPageStatusChanged(bool isMainPage);
  void SyncAmountText();
  // The board has no way in.
  void EnablePlinkoButton(bool /*isOpen*/) {}
  void EnableJackpotButton(bool isOpen);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnPlatformStateChanged(foundation::PlatformState state);
  void CloseAllUi();
  void CheckShopButton();
  void SetCurrencyTexts(const backend::GameWallet& wallet);
  void SetAvatar();
  void SetUserName();
  void OpenProfile();
  void OpenShop();
  void OpenSoftDollarHistory();
};

}  // namespace hub
