#pragma once

#include "games/bingo/balls/ball_manager.h"
#include "games/bingo/boosters/booster_button.h"
#include "games/bingo/boosters/booster_circle_manager.h"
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
  AUTHORED(bingo::BoosterCircleManager*, circle)
  AUTHORED(bingo::NumberChooser*, chooser)
  AUTHORED(bingo::BoosterButton*, boosterButton)
  // The boosterDatas, in tier order. The second is the one that every use charges.
  AUTHORED(platform::BoosterData*, tier1Data)
  AUTHORED(platform::BoosterData*, tier2Data)
  AUTHORED(platform::BoosterData*, tier3Data)
  AUTHORED(QObject*, busyWarning)
  AUTHORED(QObject*, balanceWarning)
  AUTHORED(QObject*, freeDaubBanner)
  AUTHORED(QObject*, x2Banner)

  SHOWN(int, currentBoosterTier, 1)
  SHOWN(float, boosterUsageFee)
  SHOWN(bool, isZintoAmountPanelShown)
  SHOWN(float, x2Ring)

 public:
  void GameStartActivateBoosters() override;
  void ActivateCheckBoosters() override;
  void OnBoosterClicked(platform::BoosterData* boosterData) override;

  // A chooser or a free daub is pending.
  bool IsActiveBooster() const { return chooser->IsActive() || tileManager->chooserBoosterActive; }

  // Whether the booster just offered can be used. Nothing listens.
  engine::Event<bool> OnBoosterActivated;
  engine::Event<> OnTutorialBoosterOffered;
  engine::Event<> OnTutorialBoosterUsed;

 protected:
  void OnStarted() override;

 private:
  platform::BoosterData* ChargedData() const { return tier2Data; }
  // The drawn tier's, for the button's icon.
  platform::BoosterData* IconData() const;
  void ActivateRandomBooster();
  void ActivateBooster();
  void DeactivateBoosterButton();
  // The unusable look: the limit or the balance stands in the way.
  void ShowUnusable();
  void ClickBooster();
  engine::Routine ActivateTier1Booster();
  void ActivateTier2Booster();
  engine::Routine ActivateTier3Booster();
  void RestartX2Countdown();
  void WarningZintoBalance() { Play(balanceWarning); }

  engine::Tween x2Countdown_;
};

}  // namespace bingo
