#pragma once

#include "ui/controls/button.h"

namespace trivia {

class UiManager;

// The welcome of the first play.
class OnboardingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, bgImage)
  AUTHORED(ui::Button*, bgButton)
  // The picture grows to wantedScale over timeForScale × waitingTime seconds.
  TUNED(float, waitingTime, 2)
  TUNED(QPointF, wantedScale, 1.2, 1.2)
  TUNED(float, timeForScale, 5)

 public:
  engine::Event<> OnOnboardingBgClicked;

  void Initialize(UiManager* uiManager);
  void DeactivateCanvas() { SetActive(false); }

 protected:
  void OnStarted() override;
  void OnEnabled() override { ListenWhileActive(bgButton->OnClick, this, &OnboardingCanvas::ClickToClose); }

 private:
  void ClickToClose() {
    DeactivateCanvas();
    OnOnboardingBgClicked.Raise();
  }

  QPointer<UiManager> uiManager_;
};

}  // namespace trivia
