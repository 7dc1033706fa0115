#pragma once

#include "ads/skip_ads_base_button.h"
#include "ui/controls/button.h"

namespace rewards {

// Celebrates the tickets of a claimed task, and offers to double them.
class JackpotClaimOverlay : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, ticketAmount)
  SHOWN(bool, showsOffer)
  AUTHORED(ui::Button*, doubleButton)
  AUTHORED(ui::Button*, continueButton)
  AUTHORED(QObject*, scaleUp)
  AUTHORED(QObject*, winScaleUp)
  AUTHORED(QObject*, scaleDown)
  AUTHORED(QObject*, confetti)

 public:
  // Over when it has closed.
  engine::Task<> ActivateOverlay(float completionReward, bool offersDoubling);

 protected:
  void OnCreated() override;
  void PrepareForAds() override;

 private:
  engine::Task<> Double();
  void OnDoubleTicketPassed(bool isDoubled);

  engine::Event<bool> doubleTicketPassed_;
  float completionReward_ = 0;
};

}  // namespace rewards
