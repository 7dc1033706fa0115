#pragma once

#include "engine/scene/component.h"

namespace trade {

// A balance, and the amount that floats up from it after a trade.
class BalanceDisplay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, amount)
  SHOWN(bool, isDimmed)
  SHOWN(QString, change)
  SHOWN(int, changeSign)
  AUTHORED(QString, changeFormat)
  AUTHORED(QObject*, floatUp)

 public:
  void ShowLoss(double loss);
  // Any income above nothing shows as a gain, though it may read "+0.0".
  void ShowIncome(double income);

 private:
  engine::Routine Show(int sign, double size);
};

}  // namespace trade
