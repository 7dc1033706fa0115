/*
 * Shows a panel, starts to wait for its click only once any hold has run out, then fades and
 * deactivates it.
 */
#include "games/cube/hud/tap_panel.h"

#include "engine/tween/tweens.h"

namespace cube {

engine::Task<> TapPanel::Show() {
  SetActive(true);
  if (activateButtonTime > 0) {
    holdLeft = 1;
    co_await engine::tween::To(this, holdLeft, 0, activateButtonTime).Ease(QEasingCurve::Linear);
  }
  co_await engine::NextRaise(inputPanelButton->OnClick);
  co_await engine::tween::Fade(this, 0, animTime);
  SetActive(false);
}

}  // namespace cube
