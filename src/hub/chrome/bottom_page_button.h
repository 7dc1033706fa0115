#pragma once

#include "foundation/enums.h"
#include "ui/controls/button.h"

namespace hub {

class BottomPageButton : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, selected)
  // It pulses, to draw the player to its page.
  SHOWN(bool, highlighted)
  // A member of PageType, by name.
  AUTHORED(QString, page)
  AUTHORED(QQuickItem*, selectedStrokeIconRect)

 public:
  foundation::PageType PageType() const {
    return engine::ParseEnum<foundation::PageType>(page).value_or(foundation::PageType{});
  }
};

}  // namespace hub
