#pragma once

#include <vector>

#include "app/pages/page_handler.h"
#include "app/pages/ui_manager_game_related.h"
#include "foundation/core/scene_singleton.h"
#include "hub/chrome/platform_background_canvas.h"
#include "hub/chrome/platform_bottom_canvas.h"
#include "hub/chrome/platform_top_canvas.h"
#include "hub/game_end/game_end_canvas.h"

namespace app {

// The root of the hub's screens: it holds the bars and switches the pages, through their handlers.
class UiManager : public engine::Component, public foundation::SceneSingleton<UiManager> {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::PlatformBackgroundCanvas*, platformBackgroundCanvas)
  AUTHORED(hub::PlatformTopCanvas*, platformTopCanvas)
  AUTHORED(hub::PlatformBottomCanvas*, platformBottomCanvas)
  AUTHORED(hub::GameEndCanvas*, gameEndCanvas)

 public:
  void Initialize();
  // Opens the first page.
  void OnPlatformInitializationCompleted();

  void OpenTargetPage(foundation::PageType pageType);
  // Nothing on the screen changes. No caller needs it yet.
  static void SetOnlyTargetPlatformState(foundation::PlatformState platformState);
  // For a handler that is about to show something in place of the pages: closes the panels, shows the bars, and hides
  // every page but the one named. The page type and the platform state stay.
  void MakeRoom(std::optional<foundation::PageType> keptPage = std::nullopt);
  void HidePage(foundation::PageType pageType);
  void ClosePanels();

  UIManagerGameRelated& GameRelated() { return gameRelated_; }

 private:
  void ShowBars();
  void CheckBackButton();

  std::vector<PageHandler*> handlers_;
  UIManagerGameRelated gameRelated_{*this};
};

}  // namespace app
