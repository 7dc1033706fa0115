#pragma once

#include "platform/boosters/base_booster_manager.h"

namespace wordblock {

// The booster bar: fees, locks and cool-downs. The effects are the round's.
class BoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_ELEMENT
  // Longer than the whole of the first booster's effect.
  TUNED(float, coolDown, 2.5f)

 public:
  void GameStartActivateBoosters() override;
  void OnBoosterClicked(platform::BoosterData* boosterData) override;
  // Makes it usable if it is unlocked and can be paid for.
  void ActivateSpecificBooster(foundation::BoosterTier tier);

  engine::Event<foundation::BoosterTier> OnBoosterClickedAction;
};

}  // namespace wordblock
