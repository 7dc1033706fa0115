#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace cube {

// A panel over the table that a tap closes: the start panel and those of the first play.
class TapPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, inputPanelButton)
  TUNED(float, animTime, 0.25f)
  TUNED(float, activateButtonTime)  // how long it refuses the tap
  SHOWN(float, holdLeft)            // from 1 to 0

 public:
  // Over when it has faded out.
  engine::Task<> Show();
};

}  // namespace cube
