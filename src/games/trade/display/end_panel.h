#pragma once

#include "engine/scene/component.h"
#include "games/trade/rules/account.h"

namespace trade {

// The reckoning at the end of a round.
class EndPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, transactions)
  SHOWN(int, totalProfit)
  SHOWN(int, total)
  AUTHORED(QObject*, reveal)

 public:
  engine::Routine Show(Account account) {
    transactions = account.TransactionAmount;
    totalProfit = account.CalculateProfitScore();
    total = account.TotalScore();
    co_await Play(reveal);
  }
};

}  // namespace trade
