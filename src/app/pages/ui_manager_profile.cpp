/*
 * Opens and closes the profile and avatar panels, and opens the survey, through Navigator entries.
 * The profile panels change the platform state but not the page type, so the page beneath stays
 * known.
 */
#include "app/pages/ui_manager_profile.h"

#include "platform/navigator.h"
#include "platform/platform_manager.h"

namespace app {

using foundation::PlatformState;
using platform::Navigator;
using platform::PlatformManager;

void UIManagerProfile::Initialize() {
  Navigator::Current().OpenProfilePanel = {this, &UIManagerProfile::OpenProfilePanel};
  Navigator::Current().ProfileBackButtonAction = {this, &UIManagerProfile::ProfileBackButtonAction};
  Navigator::Current().ProfileAvatarButtonAction = {this, &UIManagerProfile::ProfileAvatarButtonAction};
}

void UIManagerProfile::ClosePanels() {
  profileCanvas->DeactivateCanvas();
  avatarCanvas->CanvasActivation(false);
}

// The page beneath must not go back instead.
bool UIManagerProfile::OnBack() {
  if (!profileCanvas->IsActive()) return false;
  // With the avatar panel open, one press closes just that, and the next one the profile.
  avatarCanvas->IsActive() ? avatarCanvas->CanvasActivation(false) : ProfileBackButtonAction();
  return true;
}

// The top bar has one look for both panels, and it goes by the history's state.
void UIManagerProfile::OpenProfilePanel() {
  PlatformManager::SetPlatformState(PlatformState::SoftDollarHistory);
  profileCanvas->ActivateCanvas();
}

void UIManagerProfile::ProfileBackButtonAction() {
  profileCanvas->DeactivateCanvas();
  // Opening the panel left the page type alone, so the state of the page beneath can be derived
  // from it and needn't be stored.
  PlatformManager::SetPlatformState(static_cast<PlatformState>(PlatformManager::CurrentPageType()));
}

void UIManagerProfile::ProfileAvatarButtonAction() {
  avatarCanvas->CanvasActivation(true);
  PlatformManager::SetPlatformState(PlatformState::ProfileAvatar);
}

void UIManagerSurvey::Initialize() {
  Navigator::Current().OpenSurvey = {this, [this] { surveyPanel->PanelActivation(true); }};
}

}  // namespace app
