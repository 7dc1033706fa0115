#pragma once

#include "ui/controls/button.h"

namespace app {

// Offers an update, or demands one and cannot be closed.
class AppUpdateCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(bool, isForced)
  AUTHORED(ui::Button*, updateButton)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, backCloseButton)

 protected:
  void OnCreated() override;

 private:
  // Opens the app's store page, and leaves the prompt where it is.
  static void UpdateButtonAction();
};

}  // namespace app
