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
  // Where the x2 badge counts the doubled time down: the corner outside the pitch, clear of the goal counter.
  AUTHORED(QQuickItem*, badgeCorner)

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
  void RunDoubleScore();

  QPointer<GameManager> gameManager_;
  bool isSetUp_ = false;
  bool isOver_ = false;
};

}  // namespace ball
