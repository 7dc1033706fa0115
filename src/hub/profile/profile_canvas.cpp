/*
 * Fills the profile page with the player's avatar, name, mail and verified state, and saves a
 * changed name through the backend. ActivateCanvas refreshes all of them before the page is shown,
 * while later avatar changes arrive through the listener set in OnCreated. The field shows a
 * shortened name at rest and gets the full one when it is selected.
 */
#include "hub/profile/profile_canvas.h"

#include "backend/api/user.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/extensions/string_extensions.h"
#include "platform/avatars/avatar_data.h"
#include "platform/navigator.h"

namespace hub {
namespace {

using backend::BackendManager;
using platform::Navigator;

constexpr int LONGEST_NAME = 26;

QString DisplayName() {
  const backend::LoginResponse* player = backend::CorvaneClientApi::StaticClient();
  return player ? player->DisplayName : QString();
}

}  // namespace

void ProfileCanvas::OnCreated() {
  backButton->OnClick.Listen(this, [] { Navigator::Current().ProfileBackButtonAction(); });
  avatarButton->OnClick.Listen(this, [] { Navigator::Current().ProfileAvatarButtonAction(); });
  BackendManager::OnAvatarChanged.Listen(this, &ProfileCanvas::ShowAvatar);
  // Editing starts from the full name, or the dots of a shortened one would be saved as part of
  // it.
  displayNameInputField->OnSelect.Listen(this, [this] { displayNameInputField->SetText(DisplayName()); });
  displayNameInputField->OnEndEdit.Listen(this, &ProfileCanvas::SaveDisplayName);
}

void ProfileCanvas::ActivateCanvas() {
  const backend::User* user = BackendManager::User();
  isVerified = user && user->IsUserVerified();
  mail = user ? user->EMail : QString();
  ShowAvatar();
  ShowDisplayName();
  SetActive(true);
}

void ProfileCanvas::ShowAvatar() { avatarIcon = platform::AvatarData::ReturnCurrentAvatarIcon(); }

void ProfileCanvas::ShowDisplayName() {
  const QString name = DisplayName();
  displayNameInputField->LeaveEdit();
  // A name of 27 characters shows its first 26 and three dots; one of 26 is shown whole.
  displayNameInputField->SetText(
      foundation::CharacterCount(name) > LONGEST_NAME ? foundation::Truncate(name, LONGEST_NAME) + "..." : name);
}

engine::Task<> ProfileCanvas::SaveDisplayName(QString name) {
  // A refused name gives way to the one the backend still has.
  if (!co_await BackendManager::SaveDisplayName(name)) co_return ShowDisplayName();
  OnDisplayNameSaved();
}

void ProfileCanvas::OnDisplayNameSaved() {
  ShowDisplayName();
  // The event carries the full name, not the cut text in the field.
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformProfileNameChangeEventName,
                                          {{"username", DisplayName()}});
}

}  // namespace hub
