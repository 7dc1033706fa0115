#pragma once

#include "games/cube/rules/table.h"
#include "platform/boosters/base_booster_manager.h"

namespace cube {

// The bar of the three boosters. A press only chooses one; it is charged when it is used.
class CubeBoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isShown)

 public:
  void GameStartActivateBoosters() override { SlideIn(); }
  void ActivateCheckBoosters() override;
  void GameEndDeactivateBoosters() override;
  void OnBoosterClicked(platform::BoosterData* data) override;
  void OnBoosterActuallyUsed(Booster booster);

  platform::BaseBoosterButton* ButtonOf(Booster booster) const;

  // A lesson's button stays usable whatever the balance, or the lesson could not end.
  bool isTeaching = false;
  engine::Event<Booster> OnBoosterClick;

 protected:
  void OnStarted() override;

 private:
  engine::Routine SlideIn();

  std::set<Booster> freeUses_;
};

}  // namespace cube
