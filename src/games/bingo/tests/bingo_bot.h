#pragma once

#include "tests/robot/robot.h"

namespace bingo {

// Plays by what the screen shows: it daubs the newest ball's number and claims each line.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  // The undaubed cell with that number, or null.
  QQuickItem* TileOf(const QString& number) {
    for (QQuickItem* tile : robot_.FindAll("Bingo/Tile")) {
      if (robot_.TextOf(tile) == number) return tile;
    }
    return nullptr;
  }

  QQuickItem* CalledTile() {
    return robot_.Sees("Bingo/NewestBall") ? TileOf(robot_.TextOf("Bingo/NewestBall")) : nullptr;
  }

  void DaubNext() {
    robot_.WaitUntil(
        "a number of the card", [this] { return CalledTile() != nullptr; }, 120);
    robot_.Tap(CalledTile());
  }

  void Glance() {
    robot_.Wait(0.5f);
    for (QQuickItem* item : {CalledTile(), robot_.Find("Bingo/Claim"), robot_.Find("Revive/Decline")}) {
      if (item && robot_.CanTap(item)) return robot_.TapAt(robot_.CentreOf(item));
    }
  }

  void PlayRound() {
    for (int glance = 0; robot_.IsInGame(); ++glance) {
      if (glance > 1400) robot_.Fail("The round does not end");
      Glance();
    }
  }

 private:
  robot::Robot& robot_;
};

}  // namespace bingo
