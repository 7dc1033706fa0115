/*
 * Keeps the tab buttons in step with the current page. Initialize collects the buttons and wires
 * their clicks; a click passes the onboarding gate in PageButtonAction, then
 * OnBottomPageButtonClicked opens the page. The selected mark is set not by the click but by the
 * platform's page event, so it also follows page changes made elsewhere.
 */
#include "hub/chrome/platform_bottom_canvas.h"

#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"

namespace hub {
namespace {

using foundation::PageType;
using overlays::PlatformOnBoardingManager;
using platform::PlatformManager;

// Null for the shop, which sends none.
const char* TabEventOf(PageType page) {
  switch (page) {
    case PageType::Tournament:
      return "pltf_tourn_icon";
    case PageType::Games:
      return "pltf_game_icon";
    case PageType::Wallet:
      return "pltf_wallet_icon";
    case PageType::Cashback:
      return "pltf_cashback_icon";
    default:
      return nullptr;
  }
}

}  // namespace

void PlatformBottomCanvas::Initialize() {
  bottomPageButtons_.clear();
  for (BottomPageButton* button : engine::FindBelow<BottomPageButton>(this)) {
    bottomPageButtons_.emplace_back(button);
    // Replace, not Listen, so that a second Initialize does not make one click act twice. The page
    // is read here once and kept by the handler.
    button->OnClick.Replace(this, [this, page = button->PageType()] { PageButtonAction(page); });
  }
  CheckBottomButtons();
}

void PlatformBottomCanvas::OnEnabled() {
  ListenWhileActive(PlatformManager::OnPageTypeChanged, this, &PlatformBottomCanvas::OnPageSelected);
  ListenWhileActive(PlatformOnBoardingManager::OnTutorialProgressUpdated, this,
                    &PlatformBottomCanvas::CheckBottomButtons);
}

QQuickItem* PlatformBottomCanvas::ReturnBarButtonRect(PageType page) const {
  for (const BottomPageButton* button : bottomPageButtons_) {
    if (button->PageType() == page) return button->selectedStrokeIconRect;
  }
  return nullptr;
}

bool PlatformBottomCanvas::IsPageClickAvailable(PageType page) {
  // Relies on the order of PageType: whatever is declared from Tournament to Cashback counts as a
  // tab, so a page added between them becomes one.
  const bool isTab = page >= PageType::Tournament && page <= PageType::Cashback;
  if (!isTab) engine::log::Error("There is no tab for the page " + engine::NameOf(page));
  return isTab;
}

bool PlatformBottomCanvas::IsPageButtonTutorialAvailable(PageType) { return false; }

void PlatformBottomCanvas::PageButtonAction(PageType page) {
  // The wallet tab names its own onboarding step, so that step can let it through while other tabs
  // are held back.
  const bool isAllowed =
      page == PageType::Wallet
          ? PlatformOnBoardingManager::IsOnBoardingClickAvailable(foundation::OnBoardingType::WalletIcon)
          : PlatformOnBoardingManager::IsOnBoardingClickAvailable();
  if (isAllowed) OnBottomPageButtonClicked(page);
}

void PlatformBottomCanvas::OnBottomPageButtonClicked(PageType page) {
  // Tapping the open page's tab stops here, before it can send an event or raise the click count.
  if (page == PlatformManager::CurrentPageType()) return;

  if (const char* event = TabEventOf(page)) foundation::AnalyticsManager::SendEvent(event);
  platform::Navigator::Current().OpenPage(page);
  foundation::PlayerPrefsManager::IncreasePageClickedCount(page);
  CheckBottomButtons();
}

void PlatformBottomCanvas::OnPageSelected(PageType page) {
  for (BottomPageButton* button : bottomPageButtons_) button->selected = button->PageType() == page;
  CheckBottomButtons();
}

void PlatformBottomCanvas::CheckBottomButtons() {
  for (BottomPageButton* button : bottomPageButtons_) {
    button->SetInteractable(IsPageClickAvailable(button->PageType()));
    button->highlighted = IsPageButtonTutorialAvailable(button->PageType());
  }
}

}  // namespace hub
