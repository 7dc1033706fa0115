#pragma once

#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "ui/controls/button.h"

namespace app {

struct AccountRow {
  Q_GADGET
  FIELD(QString, name)
  FIELD(QString, email)
};

class AccountSheet : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, accounts, &accounts_)
  AUTHORED(ui::Button*, closeButton)

 public:
  Q_INVOKABLE static void choose(int index);

 protected:
  void OnCreated() override;

 private:
  engine::ListModel<AccountRow> accounts_;
};

}  // namespace app
