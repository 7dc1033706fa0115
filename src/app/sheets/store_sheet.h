#pragma once

#include "app/sheets/sheet.h"
#include "ui/controls/button.h"

namespace app {

class StoreSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, productTerm)
  // What the product brings: "token", "skipads", "noads", "multiplier" or "pack".
  SHOWN(QString, productKind)
  SHOWN(QString, price)
  AUTHORED(ui::Button*, buyButton)
  AUTHORED(ui::Button*, declineButton)

 protected:
  void OnCreated() override;
};

}  // namespace app
