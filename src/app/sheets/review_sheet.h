#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace app {

class ReviewSheet : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, stars)
  AUTHORED(ui::Button*, submitButton)
  AUTHORED(ui::Button*, closeButton)

 public:
  Q_INVOKABLE void rate(int count) { stars = count; }

 protected:
  void OnCreated() override;
};

}  // namespace app
