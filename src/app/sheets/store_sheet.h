#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace app {

class StoreSheet : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, productTerm)
  SHOWN(QString, price)
  AUTHORED(ui::Button*, buyButton)
  AUTHORED(ui::Button*, declineButton)
  AUTHORED(ui::Button*, closeButton)

 protected:
  void OnCreated() override;
};

}  // namespace app
