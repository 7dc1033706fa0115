#pragma once

#include "engine/scene/list_model.h"
#include "ui/controls/button.h"
#include "ui/controls/text_field.h"

namespace app {

struct DebugRow {
  Q_GADGET
  QML_ANONYMOUS
  FIELD(QString, name)
  FIELD(QString, heading)  // on the first entry of a category
};

// Lists the DebugOptions.
class DebugPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, rows, &rows_)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::TextField*, timeScaleField)

 public:
  // Lets F12 open it, where the setting app.allowsDebugPanel says so; never in production.
  static void Install();

  Q_INVOKABLE void Run(int index);

 protected:
  void OnCreated() override;

 private:
  void ShowTimeScale();

  engine::ListModel<DebugRow> rows_;
};

}  // namespace app
