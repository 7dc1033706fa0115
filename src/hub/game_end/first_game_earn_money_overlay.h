#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace hub {

// The welcome prize after the first free game.
class FirstGameEarnMoneyOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isSoftDollar)
  SHOWN(QString, amountText)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(QObject*, openSlide)
  AUTHORED(QObject*, closeSlide)

 public:
  // Claims and shows the prize, and is over when the player has closed it. Without a prize nothing shows.
  engine::Routine GiveFirstGameMoneyReward();
};

}  // namespace hub
