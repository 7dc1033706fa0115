#pragma once

#include "ui/controls/button.h"

namespace trivia {

// The welcome of the first play.
class OnboardingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, bgButton)

 public:
  engine::Event<> OnOnboardingBgClicked;

 protected:
  void OnEnabled() override { ListenWhileActive(bgButton->OnClick, this, &OnboardingCanvas::ClickToClose); }

 private:
  void ClickToClose() {
    SetActive(false);
    OnOnboardingBgClicked.Raise();
  }
};

}  // namespace trivia
