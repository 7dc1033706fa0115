#pragma once

#include "engine/scene/bitmap.h"
#include "engine/time/routine.h"
#include "ui/controls/button.h"

namespace campaigns {

// The remotely configured promotion of one coin: a card, and behind its go button the way to the exchange.
class CampaignCoinPromotionCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, coinName)
  SHOWN(bool, showsPopUp)
  SHOWN(bool, showsCloseButton)
  AUTHORED(QObject*, opening)
  AUTHORED(engine::Bitmap*, coinsImage)
  AUTHORED(engine::Bitmap*, visualImage)
  AUTHORED(ui::Button*, containerCoinButton)
  AUTHORED(ui::Button*, containerGoButton)
  AUTHORED(ui::Button*, containerCloseButton)
  AUTHORED(ui::Button*, popUpCoinButton)
  AUTHORED(ui::Button*, popUpBinanceSignUpButton)
  AUTHORED(ui::Button*, popUpCloseButton)

 public:
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }

 protected:
  void OnCreated() override;

 private:
  engine::Routine ActivateMainContainer();
};

}  // namespace campaigns
