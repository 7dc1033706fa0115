#include "overlays/popups/message_popup.h"

#include "audio/sounds.h"

namespace overlays {

engine::Routine MessagePopup::Open() {
  message = Request().message;
  audio::Sound("Overlays/popup").Play();
  // A tap while it grows counts: it looks ready to take one.
  for (ui::Button* button : {fadeButton, closeButton}) {
    if (button) ListenWhileActive(button->OnClick, this, &MessagePopup::Hide);
  }
  if (confirmButton) {
    ListenWhileActive(confirmButton->OnClick, this, [this] {
      Confirm();
      Hide();
    });
  }
  co_await Play(opening);
}

}  // namespace overlays
