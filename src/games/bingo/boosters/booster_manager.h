#pragma once

#include "games/bingo/balls/ball_manager.h"
#include "games/bingo/boosters/number_chooser.h"
#include "games/bingo/card/tile_manager.h"
#include "platform/boosters/base_booster_manager.h"

namespace bingo {

// Every third daub earns a booster of a random tier. One button serves the whole stock with the tier drawn last, and
// every use is priced, charged and counted as tier 2.
class BoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(bingo::TileManager*, tileManager)
  AUTHORED(bingo::BallManager*, ballManager)
  AUTHORED(bingo::NumberChooser*, chooser)
  AUTHORED(ui::Button*, boosterButton)
  AUTHORED(platform::BoosterData*, chargedData)
  AUTHORED(QObject*, busyWarning)
  AUTHORED(QObject*, balanceWarning)
  AUTHORED(QObject*, freeDaubBanner)
  AUTHORED(QObject*, x2Banner)

  SHOWN(int, daubsTowardsNext)
  SHOWN(int, usableBoosterCount)
  SHOWN(int, currentBoosterTier, 1)
  SHOWN(float, boosterUsageFee)
  SHOWN(bool, isUsable)
  SHOWN(float, x2Ring)

 public:
  void GameStartActivateBoosters() override;
  void ActivateCheckBoosters() override;
  void OnBoosterClicked(platform::BoosterData* boosterData) override;

  engine::Event<> OnTutorialBoosterOffered;
  engine::Event<> OnTutorialBoosterUsed;

 protected:
  void OnStarted() override;

 private:
  void ControlCircleAvailability();
  void ClickBooster();
  engine::Routine ActivateTier1Booster();
  engine::Routine ActivateTier3Booster();
  void RestartX2Countdown();

  engine::Tween x2Countdown_;
};

}  // namespace bingo
