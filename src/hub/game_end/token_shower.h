#pragma once

#include "engine/scene/component.h"

namespace hub {

// Tokens that spill from this item's centre and are drawn into the top bar's balance.
class TokenShower : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QPointF, from)
  SHOWN(QPointF, to)
  AUTHORED(QQuickItem*, flight)

 public:
  engine::Routine Pour();

 protected:
  void OnDisabled() override { engine::StopAnimation(flight); }
};

}  // namespace hub
