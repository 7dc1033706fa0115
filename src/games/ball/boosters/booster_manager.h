#pragma once

#include "games/ball/rules/pitch.h"
#include "platform/boosters/base_booster_manager.h"

namespace ball {

class GameManager;

// The bar of the three paid boosters: the shield, the extra balls and the double score.
class BoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, activateBoosterTime, 0.35f)  // a button's entrance, after a tenth of a second per tier
  TUNED(float, doubleScoreTime, 12)         // the x2 badge's `_time`
  TUNED(float, badgeScaleUpTime, 0.4f)
  TUNED(float, badgeRiseUpTime, 0.6f)  // the score is doubled from the end of the rise
  SHOWN(bool, showsBadge)
  SHOWN(bool, isBadgeTiming)  // between the rise and the end of the doubled time
  SHOWN(float, badgeFill)     // from 1 down to 0 while the score is doubled
  SHOWN(int, badgeUses)       // each use plays the badge's rise again
  SHOWN(int, badgeEnds)       // each doubled time that ends shrinks the badge
  SHOWN(bool, showsShield)
  SHOWN(int, shieldUses)

 public:
  void Initialize(GameManager* gameManager) { gameManager_ = gameManager; }
  void GameStartActivateBoosters() override;
  void ActivateCheckBoosters() override;
  void GameEndDeactivateBoosters() override;
  void OnBoosterClicked(platform::BoosterData* data) override;

  bool IsSetUp() const { return isSetUp_; }
  engine::Event<platform::BoosterData*> OnBoosterClickedAction;

 private:
  engine::Task<> SetUp();
  void ScaleInButtons();
  engine::Task<> RunDoubleScore();
  engine::Task<> RunShield();

  QPointer<GameManager> gameManager_;
  bool isSetUp_ = false;
  bool isOver_ = false;
  int runningBadges_ = 0;
};

}  // namespace ball
