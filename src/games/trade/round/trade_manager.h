/*
 * Declares the link between the two buttons and the round, whose account decides which of them can
 * be used.
 */
#pragma once

#include "games/trade/round/game_manager.h"
#include "ui/controls/button.h"

namespace trade {

// The buy and sell buttons.
class TradeManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(trade::GameManager*, round)
  AUTHORED(ui::Button*, buyButton)
  AUTHORED(ui::Button*, sellButton)
  AUTHORED(QObject*, buyFlash)
  AUTHORED(QObject*, sellFlash)

 protected:
  void OnCreated() override;
  // With dollars in hand and no coins yet, this leaves only the buy button on.
  void OnStarted() override { EnableByBalance(); }

 private:
  engine::Routine Trade(bool isBuy);
  engine::Routine EnableByBalance();
};

}  // namespace trade
