#pragma once

#include "app/sheets/sheet.h"
#include "ui/controls/button.h"

namespace app {

class ReviewSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, stars)
  AUTHORED(ui::Button*, submitButton)

 public:
  // Only records the choice, so it can be changed until the submit button is pressed.
  Q_INVOKABLE void rate(int count) { stars = count; }

 protected:
  void OnCreated() override;
};

}  // namespace app
