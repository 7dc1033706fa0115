#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace wallet {

// The button that starts the mediator's web flow.
class PlaidLinkController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, linkButton)

 public:
  void ActivationOfController(bool isActive) { SetActive(isActive); }

 protected:
  void OnCreated() override { linkButton->OnClick.Listen(this, &PlaidLinkController::OpenPlaid); }

 private:
  engine::Task<> OpenPlaid();
};

}  // namespace wallet
