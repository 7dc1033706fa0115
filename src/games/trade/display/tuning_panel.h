#pragma once

#include "games/trade/round/game_manager.h"

namespace trade {

// For trying out headline times while playing. No button opens it.
class TuningPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, value)
  AUTHORED(trade::GameManager*, round)

 public:
  Q_INVOKABLE void Open() { SetActive(true); }
  Q_INVOKABLE void Close() {
    round->newsActivateTime = value;
    SetActive(false);
  }
};

}  // namespace trade
