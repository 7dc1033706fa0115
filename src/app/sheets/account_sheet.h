/*
 * Declares the account picker and the row type that its list shows to QML.
 */
#pragma once

#include "app/sheets/sheet.h"
#include "engine/scene/list_model.h"

namespace app {

struct AccountRow {
  Q_GADGET
  FIELD(QString, name)
  FIELD(QString, email)
};

class AccountSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, accounts, &accounts_)

 public:
  Q_INVOKABLE static void choose(int index);

 protected:
  void OnCreated() override;

 private:
  // QML sees this list through the accounts property.
  engine::ListModel<AccountRow> accounts_;
};

}  // namespace app
