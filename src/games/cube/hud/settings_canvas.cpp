/*
 * Keeps two sets of values, the sliders' and the saved ones, and copies one over the other when
 * the panel closes, depending on the button.
 */
#include "games/cube/hud/settings_canvas.h"

#include "engine/tween/tweens.h"

namespace cube {

void SettingsCanvas::OnCreated() {
  resumeButton->OnClick.Listen(this, [this] { Close(false); });
  saveButton->OnClick.Listen(this, [this] { Close(true); });
}

void SettingsCanvas::ActivateCanvas(float lerp, float throwPower) {
  if (!isEnabled()) return;
  SetInputSensitivityValue(lerp);
  SetFriction(throwPower);
  SetInputValue(lerp);
  SetFrictionSliderValue(throwPower);
  setOpacity(0);
  SetActive(true);
  engine::tween::Fade(this, 1, duration);
}

engine::Routine SettingsCanvas::Close(bool isSaved) {
  if (isSaved) {
    SetInputSensitivityValue(inputSlider);
    SetFriction(frictionSlider);
    // Raised before the fade, so the game need not wait for the panel to vanish.
    OnSaveButtonClicked.Raise(lerp_, throwPower_);
  } else {
    SetInputValue(lerp_);
    SetFrictionSliderValue(throwPower_);
    OnResumeButtonClicked.Raise();
  }
  co_await engine::tween::Fade(this, 0, duration);
  SetActive(false);
}

}  // namespace cube
