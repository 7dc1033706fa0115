/*
 * Takes a popup through one request, from Show to Hide.
 */
#include "overlays/popups/popup.h"

namespace overlays {

void IPopup::Show(PopupRequest request) {
  request_ = std::move(request);
  isShown_ = true;
  SetActive(true);
  Open();
}

void IPopup::Hide() {
  // Clears the flag as it tests it, so onClosed runs once per Show.
  if (!std::exchange(isShown_, false)) return;
  SetActive(false);
  // Empties request_ before the callback runs, so a new request shown from there is not wiped.
  std::exchange(request_, {}).onClosed();
}

}  // namespace overlays
