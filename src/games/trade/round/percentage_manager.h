#pragma once

#include "games/trade/round/game_manager.h"

namespace trade {

// The share of a balance that a trade moves.
class PercentageManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, lit)
  AUTHORED(trade::GameManager*, round)

 public:
  Q_INVOKABLE void ChangePercentage(int percentage) {
    if (percentage == *round->currentPercentage || !round->isGameOn) return;
    round->currentPercentage = percentage;
    lit = percentage;
  }

 protected:
  // A starting share that has no button lights 25.
  void OnEnabled() override {
    const int share = round->data.startingPercentage;
    lit = share == 10 || share == 50 || share == 75 || share == 100 ? share : 25;
  }
};

}  // namespace trade
