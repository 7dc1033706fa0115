#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace cube {

// A panel for tuning the feel of the drag and the throw while playing. The scene keeps it switched off (`enabled:
// false`), and then the pause button opens only the platform's panel.
class SettingsCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, resumeButton)
  AUTHORED(ui::Button*, saveButton)
  TUNED(float, duration, 0.5f)
  SHOWN(float, inputSlider)     // the smoothing of the drag
  SHOWN(float, frictionSlider)  // the throw power

 public:
  // It takes the values in use, and hands back the saved ones through OnSaveButtonClicked.
  void ActivateCanvas(float lerp, float throwPower);

  Q_INVOKABLE void SetInputValue(float value) { inputSlider = value; }
  Q_INVOKABLE void SetFrictionSliderValue(float value) { frictionSlider = value; }
  void SetInputSensitivityValue(float value) { lerp_ = value; }
  void SetFriction(float value) { throwPower_ = value; }

  engine::Event<> OnResumeButtonClicked;
  engine::Event<float, float> OnSaveButtonClicked;  // the smoothing and the throw power

 protected:
  void OnCreated() override;

 private:
  engine::Routine Close(bool isSaved);

  float lerp_ = 0;
  float throwPower_ = 0;
};

}  // namespace cube
