/*
 * Connects backend events to the overlays: a popup notice becomes a PopupRequest for the
 * PopupManager, and progress in the tutorial is raised again as PlatformOnBoardingManager's own
 * event. Both listeners are tied to the app object, not to any screen.
 */
#include "overlays/overlays.h"

#include "backend/popup_notice.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"

namespace overlays {

void Install() {
  backend::OnPopupRequested.Listen(engine::App(), [](const backend::PopupNotice& notice) {
    PopupManager::ShowPopup({
        .popupType = notice.popupType,
        .popupPriority = notice.isHighPriority ? PopupPriority::High : PopupPriority::Normal,
        .message = notice.message,
        .onOkeyPressed = notice.onConfirmed,
        .onClosed = notice.onClosed,
    });
  });
  backend::UserTutorialProgressProvider::OnTutorialProgressUpdated.Listen(
      engine::App(), [] { PlatformOnBoardingManager::OnTutorialProgressUpdated.Raise(); });
}

}  // namespace overlays
