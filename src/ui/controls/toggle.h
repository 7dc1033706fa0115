#pragma once

#include "ui/controls/button.h"

namespace ui {

// A switch that flips when tapped. Assigning isOn raises nothing.
class Toggle : public ui::Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleBase)
  SHOWN(bool, isOn)

 public:
  engine::Event<bool> OnValueChanged;

 protected:
  void OnCreated() override {
    Button::OnCreated();
    OnClick.Listen(this, [this] {
      isOn = !isOn;
      OnValueChanged.Raise(isOn);
    });
  }
};

}  // namespace ui
