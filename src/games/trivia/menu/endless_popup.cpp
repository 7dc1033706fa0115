/*
 * Shows the endless question and gives the player's answer as a bool. Both buttons raise the same
 * event, so the coroutine has one place to wait, and input stays off until the popup has come in.
 */
#include "games/trivia/menu/endless_popup.h"

#include "engine/core/log.h"
#include "platform/platform_manager.h"

namespace trivia {

using platform::PlatformManager;

void EndlessPopup::OnCreated() {
  continueButton->OnClick.Listen(this, [this] { onChosen_.Raise(true); });
  quitButton->OnClick.Listen(this, [this] { onChosen_.Raise(false); });
}

engine::Task<bool> EndlessPopup::ActivateEndlessModePopup() {
  PlatformManager::SetEventSystem(false);
  SetActive(true);
  co_await Play(fadeIn);
  Play(textIn);
  isAsking = true;
  co_await RealSeconds(0.35f);
  PlatformManager::SetEventSystem(true);

  const bool goesOn = co_await engine::NextRaise(onChosen_);
  PlatformManager::SetEventSystem(false);
  isAsking = false;
  if (!goesOn) engine::log::Info("<color=red>Endless Quit</color>");
  // Not awaited, so the caller gets the answer while the popup is still on its way out.
  Close(goesOn);
  co_return goesOn;
}

engine::Routine EndlessPopup::Close(bool goesOn) {
  engine::StopAnimation(textIn);
  co_await Play(goesOn ? zoomAway : shrinkAway);
  SetActive(false);
}

}  // namespace trivia
