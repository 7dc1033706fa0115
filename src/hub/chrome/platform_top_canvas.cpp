/*
 * Decides which blocks of the top bar show and fills in their texts. Platform state changes pass
 * through TopBarBlocksOf, whose answer may leave a block as it was; the cashback and wallet pages
 * then adjust the flags themselves. Wallet, avatar and name events refresh the texts, but only
 * while the bar is active, so ActivateCanvas reads everything anew.
 */
#include "hub/chrome/platform_top_canvas.h"

#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/chrome/player_name.h"
#include "hub/chrome/top_bar_rules.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/avatars/avatar_data.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "tasks/live_event_manager.h"

namespace hub {
namespace {

using backend::BackendManager;
using backend::ZintoClientApi;
using foundation::OnBoardingType;
using overlays::PlatformOnBoardingManager;
using platform::Navigator;
using platform::PlatformManager;

constexpr int JACKPOT_FROM_SESSION = 2;

struct Published {
  // A QPointer turns null when the icon is destroyed, so callers never get a dangling one.
  QPointer<QQuickItem> zintoIcon;
};

}  // namespace

QQuickItem* PlatformTopCanvas::ZintoIconTransform() { return engine::PerRun<Published>().zintoIcon; }

void PlatformTopCanvas::OnCreated() {
  engine::PerRun<Published>().zintoIcon = zintoIconTransform;
  profileButton->OnClick.Listen(this, &PlatformTopCanvas::OpenProfile);
  zintoShopButton->OnClick.Listen(this, &PlatformTopCanvas::OpenShop);
  softDollarHistoryButton->OnClick.Listen(this, &PlatformTopCanvas::OpenSoftDollarHistory);
}

void PlatformTopCanvas::OnEnabled() {
  ListenWhileActive(PlatformManager::OnPlatformStateChanged, this, &PlatformTopCanvas::OnPlatformStateChanged);
  // From the event's own wallet: at a change of account it comes before the user is replaced.
  ListenWhileActive(ZintoClientApi::OnWalletUpdated, this, &PlatformTopCanvas::SetCurrencyTexts);
  ListenWhileActive(BackendManager::OnAvatarChanged, this, &PlatformTopCanvas::SetAvatar);
  ListenWhileActive(BackendManager::OnDisplayNameChanged, this, &PlatformTopCanvas::SetUserName);
  ListenWhileActive(BackendManager::OnGoogleAccountLink, this, [this] {
    if (const auto* user = BackendManager::User()) usernameText = user->DisplayName;
  });
  // Onboarding progress has no listener here, so the shop button is checked again on enabling and
  // at each state change.
  CheckShopButton();
}

void PlatformTopCanvas::Initialize() {
  OnPlatformStateChanged(foundation::PlatformState::Initialization);
  SetAvatar();
  SetActive(true);
  // Comes last because the state change and OnEnabled both run CheckShopButton, which could show
  // the shop button again.
  CloseAllUi();
}

void PlatformTopCanvas::ActivateCanvas() {
  SetActive(true);
  // The bar heard no events while inactive, so state, balances, avatar and name are all caught up
  // here.
  OnPlatformStateChanged(PlatformManager::CurrentPlatformState());
  SetCurrencyTexts(BackendManager::GameWallet());
  SetAvatar();
  SetUserName();
}

void PlatformTopCanvas::OnPlatformStateChanged(foundation::PlatformState state) {
  showsSkippedAds = false;
  CheckShopButton();
  const auto blocks = TopBarBlocksOf(state);
  // For an unknown state the skipped ads stay hidden and the other blocks keep what the last state
  // gave them.
  if (!blocks) return engine::log::Error("The top bar knows no state " + engine::NameOf(state));

  // An unset value keeps the present one. The wallet state leaves the profile unset, so what
  // OnWalletPageStatusChanged chose is not overwritten.
  showsProfile = blocks->profile.value_or(showsProfile);
  showsZinto = blocks->balances.value_or(showsZinto);
  showsSoftDollar = blocks->balances.value_or(showsSoftDollar);
  showsSkippedAds = blocks->skippedAds;
  if (blocks->rewardIcons) {
    showsDailyReward = *blocks->rewardIcons;
    EnableJackpotButton(*blocks->rewardIcons);
  }
}

// Sets the flags directly, past the state rules, so they hold until the next state change. The
// reward icons are hidden on the main page too.
void PlatformTopCanvas::OnCashbackPageStatusChanged(bool isMainPage) {
  showsProfile = isMainPage;
  showsZinto = isMainPage;
  showsSoftDollar = isMainPage;
  showsSkippedAds = false;
  showsDailyReward = false;
  showsJackpot = false;
}

void PlatformTopCanvas::SyncAmountText() {
  softDollarText = engine::NumberText(backend::BackendManager::UserSoftDollarBalance(), engine::Culture::Invariant);
}

void PlatformTopCanvas::EnableJackpotButton(bool isOpen) {
  // Being allowed by the state is not enough: a player in the first session sees no jackpot even
  // during an event. This is worked out only when called, so an event that starts later shows at
  // the next call.
  showsJackpot = isOpen && foundation::PlayerPrefsManager::EnteredSessionCount() >= JACKPOT_FROM_SESSION &&
                 tasks::LiveEventManager::IsJackpotEventActive();
}

// Leaves the daily reward and jackpot flags as they are.
void PlatformTopCanvas::CloseAllUi() {
  showsSkippedAds = false;
  showsShopButton = false;
  showsProfile = false;
  showsZinto = false;
  showsSoftDollar = false;
}

void PlatformTopCanvas::CheckShopButton() {
  showsShopButton = PlatformOnBoardingManager::IsOnBoardingDone(OnBoardingType::WalletIcon);
}

void PlatformTopCanvas::SetCurrencyTexts(const backend::GameWallet& wallet) {
  // The pattern gives at most four decimals and drops trailing zeros, so 2.5 stays 2.5.
  zintoText = engine::FormatNumber(wallet.Zinto, "0.####", engine::Culture::Device);
  softDollarText = engine::FormatNumber(wallet.SoftDollar, "$0.####", engine::Culture::Device);
  skippedAdsText = QString::number(wallet.SkipAdsAmount);
}

void PlatformTopCanvas::SetAvatar() { avatarIcon = platform::AvatarData::ReturnCurrentAvatarIcon(); }

void PlatformTopCanvas::SetUserName() { usernameText = PlayerName(); }

void PlatformTopCanvas::OpenProfile() {
  Navigator::Current().OpenProfilePanel();
  foundation::AnalyticsManager::SendEvent("pltf_profil_icon");
}

void PlatformTopCanvas::OpenShop() {
  // Two separate conditions: onboarding must allow a click now, and its wallet step must already
  // be done.
  if (PlatformOnBoardingManager::IsOnBoardingClickAvailable() &&
      PlatformOnBoardingManager::IsOnBoardingDone(OnBoardingType::WalletIcon)) {
    Navigator::Current().OpenShopPage();
  }
}

void PlatformTopCanvas::OpenSoftDollarHistory() {
  if (PlatformOnBoardingManager::IsOnBoardingClickAvailable())
    Navigator::Current().OnTopBarSoftDollarButtonClickedAction();
}

}  // namespace hub
