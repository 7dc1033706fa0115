#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace hub {

// Tells why signing in is worth it. No page opens it yet.
class AuthenticationPopUp : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, bgPanel)
  AUTHORED(ui::Button*, okButton)

 public:
  void ActivatePopUp() { SetActive(true); }
  void DeactivatePopUp() { SetActive(false); }

 protected:
  void OnCreated() override {
    for (ui::Button* button : {closeButton, bgPanel, okButton}) {
      button->OnClick.Listen(this, &AuthenticationPopUp::DeactivatePopUp);
    }
  }
};

}  // namespace hub
