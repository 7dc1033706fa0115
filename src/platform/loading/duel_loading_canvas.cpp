/*
 * Runs the search screen that comes before a duel. ActivateCanvas resets both sides and starts an
 * animation, whose timeline calls back to start the shuffle of random faces and later to put the
 * rival in their place. The shuffle and the timeline share isRivalFound, which ends the loop.
 */
#include "platform/loading/duel_loading_canvas.h"

#include "audio/sounds.h"
#include "backend/kit/corvane_client_api.h"
#include "foundation/extensions/string_extensions.h"
#include "platform/avatars/avatar_data.h"
#include "platform/session/created_game_options.h"

namespace platform {
namespace {

constexpr int MAX_NAME_LENGTH = 16;
constexpr int MAX_DOTS = 3;
constexpr float SEARCH_STEP = 0.2f;

}  // namespace

QString DuelDisplayName(const QString& name) {
  // A name of 16 characters stays whole; one of 17 is cut to 16 and gets the dots, so the result
  // can reach 19.
  if (foundation::CharacterCount(name) <= MAX_NAME_LENGTH) return name;
  return foundation::Truncate(name, MAX_NAME_LENGTH) + "...";
}

engine::Task<> DuelLoadingCanvas::ActivateCanvas() {
  SetActive(true);
  ArrangeCanvas();
  // Any way of hiding the canvas ends this wait, not just DeactivateCanvas.
  co_await Until([this] { return !IsActive(); });
}

void DuelLoadingCanvas::DeactivateCanvas() { SetActive(false); }

void DuelLoadingCanvas::ArrangeCanvas() {
  userAvatarIcon = AvatarData::ReturnCurrentAvatarIcon();
  SetUserDisplayNameText();
  isRivalFound = false;
  rivalAvatarIcon = QString();
  rivalDisplayName = QString();
  // Played last, so that the timeline starts from a cleared rival side.
  Play(loadingAnimator);
}

void DuelLoadingCanvas::SetUserDisplayNameText() {
  const auto* player = backend::CorvaneClientApi::StaticClient();
  userDisplayName = player ? DuelDisplayName(player->DisplayName) : QString();
}

void DuelLoadingCanvas::SetRivalDisplayNameText() {
  rivalDisplayName = DuelDisplayName(CreatedGameOptions::Current().duelRivalDisplayName);
}

void DuelLoadingCanvas::OnRivalFindingStarted() { AnimateFindingRivalCoroutine(); }

// The next face is drawn after each wait, so that a search of n steps draws n + 1.
engine::Routine DuelLoadingCanvas::AnimateFindingRivalCoroutine() {
  isRivalFound = false;
  QString placeholder = ".";
  int avatarId = AvatarData::ReturnRandomAvatarId();
  // The rival may be found during the wait below. What follows that wait changes only locals, so
  // the real name and face are not overwritten before the loop ends.
  while (!isRivalFound) {
    rivalDisplayName = placeholder;
    rivalAvatarIcon = AvatarData::ReturnAvatarIcon(avatarId);
    audio::Sound("Platform/search").Play();
    co_await Seconds(SEARCH_STEP);
    placeholder += '.';
    // The dots run 1, 2, 3 and then 1 again, as a fourth exceeds MAX_DOTS.
    if (placeholder.size() > MAX_DOTS) placeholder = ".";
    avatarId = AvatarData::ReturnRandomAvatarId();
  }
}

void DuelLoadingCanvas::OnRivalFound() {
  isRivalFound = true;
  SetRivalDisplayNameText();
  rivalAvatarIcon = AvatarData::ReturnAvatarIcon(CreatedGameOptions::Current().duelRivalAvatarId);
  audio::Sound("Platform/rival").Play();
}

}  // namespace platform
