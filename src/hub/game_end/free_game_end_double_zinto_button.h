/*
 * A button that credits the score's tokens a second time, and reports it through OnDoubled.
 */
#pragma once

#include "ads/skip_ads_base_button.h"
#include "hub/game_end/token_shower.h"
#include "ui/controls/button.h"

namespace hub {

class FreeGameEndDoubleZintoButton : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isDoubled)
  AUTHORED(ui::Button*, adsButton)
  AUTHORED(hub::TokenShower*, zintoParticleImage)

 public:
  // The tokens paid by the doubling, once they are credited.
  engine::Event<int> OnDoubled;

  void ActivateButton(int earnedZinto);
  // Call it after ActivateButton, which leaves the button at scale 0.
  engine::Routine AnimateButton();

 protected:
  void OnCreated() override;
  void PrepareForAds() override;
  void PrepareForSkipAds() override { adsButton->SetInteractable(true); }

 private:
  engine::Task<> OnButtonClicked();

  int earnedZinto_ = 0;
  // True from the end of AnimateButton until a click is paid or the button is armed again.
  bool isClickAvailable_ = false;
};

}  // namespace hub
