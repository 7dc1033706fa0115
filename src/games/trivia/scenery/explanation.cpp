/*
 * Fades a hint in, waits for one tap and fades it out, with the button taking no taps during
 * either fade.
 */
#include "games/trivia/scenery/explanation.h"

namespace trivia {

engine::Routine Explanation::Show() {
  button->SetInteractable(false);
  setOpacity(0);
  SetActive(true);
  co_await Play(fadeIn);

  button->SetInteractable(true);
  co_await engine::NextRaise(button->OnClick);
  button->SetInteractable(false);
}

engine::Routine Explanation::Close() {
  co_await Play(fadeOut);
  SetActive(false);
}

}  // namespace trivia
