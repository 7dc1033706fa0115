#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace wallet {

// Asks a guest to link a Google account, without which nothing is paid out.
class GoogleSignInCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, signInLoading)
  AUTHORED(QQuickItem*, containerRect)
  AUTHORED(ui::Button*, signInButton)
  AUTHORED(ui::Button*, closeButton)

 public:
  void Initialize();
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }
  // No flow calls it: the link shows and hides the spinner itself.
  void SignInLoadingActivation(bool isActive) { signInLoading = isActive; }

 private:
  engine::Routine PopIn();
  void OnLinkGoogleButtonClicked();
  void OnGoogleAccountLink(bool result);
};

}  // namespace wallet
