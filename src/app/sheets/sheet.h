#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace app {

// What a stand-in shows above the app. It takes the keys from whatever lies behind it, and the back key closes it.
class Sheet : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  AUTHORED(ui::Button*, closeButton)

 protected:
  void OnEnabled() override { forceActiveFocus(); }
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
