/*
 * Shows the request's message, plays the opening motion and then wires the buttons that the
 * template supplies.
 */
#include "overlays/popups/message_popup.h"

#include "audio/sounds.h"

namespace overlays {

engine::Routine MessagePopup::Open() {
  message = Request().message;
  audio::Sound("Overlays/popup").Play();
  co_await Play(opening);

  for (ui::Button* button : {fadeButton, closeButton}) {
    if (button) ListenWhileActive(button->OnClick, this, &MessagePopup::Hide);
  }
  if (confirmButton) {
    ListenWhileActive(confirmButton->OnClick, this, [this] {
      // Confirm has to come first, because Hide empties the request that holds onOkeyPressed.
      Confirm();
      Hide();
    });
  }
}

}  // namespace overlays
