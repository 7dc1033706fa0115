#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace wallet {

// Reminds of the exchange's sign-up offer.
class BinanceReminderCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, goButton)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(QQuickItem*, container)
  AUTHORED(qreal, defaultScale)
  AUTHORED(float, scaleUpTime)

 public:
  void ActivateCanvas(engine::Callback<> openBinance);
  void DeactivateCanvas(bool openBinance);

 private:
  engine::Routine PopIn();

  engine::Callback<> openBinance_;
};

// What is left of the offer, which ends two days after the first of these was shown.
class BinanceOfferTimer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, timeText)

 protected:
  void OnEnabled() override;

 private:
  void CheckTimer();
  void UpdateTime();
  void CloseTimer() { SetActive(false); }
};

}  // namespace wallet
