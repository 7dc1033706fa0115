#pragma once

#include "engine/core/device.h"
#include "ui/controls/button.h"

namespace hub {

// A button that opens a fixed link.
class OpenUrl : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QString, urlString)

 protected:
  void OnStarted() override {
    OnClick.Listen(this, [this] { engine::OpenLink(urlString); });
  }
};

}  // namespace hub
