#pragma once

#include "app/sheets/sheet.h"
#include "ui/controls/button.h"

namespace app {

// A simulated ad. Closing it before it has run out gives up its reward.
class AdSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isRewarded)
  SHOWN(int, secondsLeft)
  SHOWN(qreal, progress)
  AUTHORED(ui::Button*, finishButton)
  AUTHORED(ui::Button*, creative)
  TUNED(float, interstitialSeconds, 3)
  TUNED(float, rewardedSeconds, 5)

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void ShowTime();
  void Close() const;

  float watchedSeconds_ = 0;
};

// The state of the simulated mediation, for testers.
class MediationSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isInitialized)
  SHOWN(bool, isInterstitialReady)
  SHOWN(bool, isRewardedReady)
  SHOWN(int, impressions)

 protected:
  void OnCreated() override;
};

}  // namespace app
