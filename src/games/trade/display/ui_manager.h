#pragma once

#include "games/trade/display/balance_display.h"
#include "games/trade/round/game_manager.h"

namespace trade {

// The two balances and, from a buy to the next sell, what the position has gained.
class UiManager : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(TradeUi)
  SHOWN(bool, deltaDollarUpdatable)
  SHOWN(QString, deltaDollarAmount)
  SHOWN(int, deltaSign)
  AUTHORED(trade::GameManager*, round)
  AUTHORED(trade::BalanceDisplay*, dollars)
  AUTHORED(trade::BalanceDisplay*, coins)

 protected:
  void OnCreated() override;

 private:
  void DollarToCoin(Exchange exchange);
  void CoinToDollar(Exchange exchange);
  engine::Routine UpdateDeltaFakeDollar();
};

}  // namespace trade
