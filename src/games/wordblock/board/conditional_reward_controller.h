#pragma once

#include "games/wordblock/board/board_manager.h"

namespace wordblock {

// Turns an empty cell into a money cell now and then, and claims the money when a letter explodes on it.
class ConditionalRewardController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wordblock::BoardManager*, board)
  TUNED(int, minSpawnTimeInterval, 8)
  TUNED(int, maxSpawnTimeInterval, 15)

 public:
  void EnableRewardRoutine();
  // The lesson's cell, which is there whether or not money can be earned.
  void SetTutorialConditionalRewardCell(Spot spot, int seconds) {
    board->CellAt(spot).SetConditionalRewardCell(static_cast<float>(seconds));
  }

 protected:
  void OnEnabled() override;

 private:
  engine::Routine SpawnRoutine();
  void Spawn(float seconds);
  engine::Routine Claim(Cell* cell);

  engine::Routine spawning_;
};

}  // namespace wordblock
