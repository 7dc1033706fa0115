/*
 * Switches the hub between its pages and passes the back key on. Initialize must run first, since
 * it collects the handlers that the other methods loop over; OnPlatformInitializationCompleted
 * then opens the first page. A page change closes the panels, shows the bars, and activates the
 * handler whose Page() matches while the others are deactivated. The page type and the platform
 * state are kept by PlatformManager and set after that.
 */
#include "app/pages/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/items.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace app {

using foundation::PageType;
using foundation::PlayerPrefsManager;
using overlays::PlatformOnBoardingManager;
using platform::PlatformManager;

UiManager& PageHandler::Ui() { return *UiManager::Instance(); }

void UiManager::Initialize() {
  platform::Navigator::Current().OpenPage = {this, &UiManager::OpenTargetPage};
  engine::input::OnBack.Listen(this, &UiManager::CheckBackButton);

  // The two bars come before the handlers, some of which pass them on in their own Initialize.
  platformTopCanvas->Initialize();
  platformBottomCanvas->Initialize();
  handlers_ = engine::FindBelow<PageHandler>(this);
  for (PageHandler* handler : handlers_) handler->Initialize();
  gameEndCanvas->Initialize();
  gameRelated_.Initialize();
}

void UiManager::OnPlatformInitializationCompleted() {
  const bool knowsTheWallet = PlayerPrefsManager::IsPlatformOpenedBefore() &&
                              PlatformOnBoardingManager::IsOnBoardingDone(foundation::OnBoardingType::WalletIcon);
  OpenTargetPage(knowsTheWallet ? PageType::Wallet : PageType::Games);
  // Set only after the flag has been read above, or a first run would pass for a later one.
  PlayerPrefsManager::SetIsPlatformOpenedBefore();
}

void UiManager::OpenTargetPage(PageType pageType) {
  // Both ends are valid pages; outside them neither the screen nor the state changes.
  if (pageType < PageType::Tournament || pageType > PageType::Cashback)
    return engine::log::Error("Argument out of range: pageType");

  ClosePanels();
  ShowBars();
  gameEndCanvas->DeactivateCanvas();
  for (PageHandler* handler : handlers_)
    handler->Page() == pageType ? handler->ActivatePage() : handler->DeactivatePage();

  PlatformManager::SetPageType(pageType);
  // Each page has the state of its own number.
  PlatformManager::SetPlatformState(static_cast<foundation::PlatformState>(pageType));
}

void UiManager::SetOnlyTargetPlatformState(foundation::PlatformState platformState) {
  PlatformManager::SetPlatformState(platformState);
}

void UiManager::MakeRoom(std::optional<PageType> keptPage) {
  ClosePanels();
  ShowBars();
  for (PageHandler* handler : handlers_) {
    // Without a kept page, handlers whose Page() is nullopt compare equal and are skipped, while
    // every handler with a page is deactivated.
    if (handler->Page() != keptPage) handler->DeactivatePage();
  }
}

void UiManager::HidePage(PageType pageType) {
  for (PageHandler* handler : handlers_) {
    if (handler->Page() == pageType) handler->DeactivatePage();
  }
}

void UiManager::ClosePanels() { std::ranges::for_each(handlers_, &PageHandler::ClosePanels); }

void UiManager::ShowBars() {
  platformTopCanvas->ActivateCanvas();
  platformBottomCanvas->ActivateCanvas();
}

// Nothing may move away from under a game, a popup or an onboarding step.
void UiManager::CheckBackButton() {
  if (platform::PlatformGameSessionHandler::IsSessionOpen() || gameEndCanvas->IsActive() ||
      overlays::PopupManager::IsShowingPopup() || PlatformOnBoardingManager::IsOnBoardingActive()) {
    return;
  }
  // One press is used once: the first handler to return true ends the search.
  for (PageHandler* handler : std::views::reverse(handlers_)) {
    if (handler->OnBack()) return;
  }
}

}  // namespace app
