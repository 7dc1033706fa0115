#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace rewards {

// A feature's icon in the top bar. It sways, and more and more often jumps for attention.
class RewardIcon : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, hasBadge)
  AUTHORED(ui::Button*, button)
  AUTHORED(QObject*, opening)
  AUTHORED(QObject*, staticLoop)
  AUTHORED(QObject*, dynamicLoop)

 protected:
  void OnEnabled() override { Idle(); }

 private:
  engine::Routine Idle();

  int staticLoopAnimCounter_ = 0;
};

}  // namespace rewards
