#pragma once

#include "games/bingo/round/game_manager.h"

namespace bingo {

// Every third correct daub fills the circle and earns a booster.
class BoosterCircleManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  // Daubs towards the next booster, 0 to 2.
  SHOWN(int, index)
  SHOWN(float, percentage)
  SHOWN(int, usableBoosterCount)

 public:
  // One booster spent; true while some are left.
  bool BoosterUsed();

  engine::Event<> OnBoosterActivated;

 protected:
  void OnStarted() override {
    game->OnCorrectTilePressed.Listen(this, &BoosterCircleManager::ControlCircleAvailability);
  }

 private:
  void ControlCircleAvailability(int number);
};

}  // namespace bingo
