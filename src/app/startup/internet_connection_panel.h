#pragma once

#include "engine/scene/component.h"

namespace app {

// Looks for the network every two seconds, and covers and locks the app while there is none.
class InternetConnectionPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isConnectedToInternet, true)

 protected:
  void OnEnabled() override { CheckInternetConnection(); }

 private:
  engine::Routine CheckInternetConnection();
};

}  // namespace app
