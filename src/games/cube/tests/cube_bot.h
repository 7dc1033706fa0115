/*
 * Chooses throws for the tests from the looks of the drawn scene and makes them through the robot.
 * Both kinds of throw scan nine lanes, from -1 to 1, and ask FirstIn what a cube would meet in
 * each.
 */
#pragma once

#include "games/cube/scene/table_scene.h"
#include "tests/robot/robot.h"

namespace cube {

inline constexpr const char* REFUSE_REVIVE = "Revive/Decline";

// Plays from what is drawn, with one finger: it aims at a twin in the clear, or else down the emptiest lane.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  const CubeLook* Waiting() const {
    const auto looks = Looks();
    const auto found = std::ranges::find_if(looks, [](const CubeLook* look) { return *look->isWaiting; });
    return found == looks.end() ? nullptr : *found;
  }

  void Throw() {
    const CubeLook* held = Waiting();
    // Waiting here, and not returning at once, lets a caller's loop give the next cube time to
    // come.
    if (!held) return robot_.Wait(0.2f);
    float x = 0;
    float best = -1;
    for (float lane = -1; lane < 1.1f; lane += 0.25f) {
      const CubeLook* first = FirstIn(lane);
      // Drawn z is negative up the table, so the minus gives a distance. An empty lane counts as
      // the full FAR_Z, and 100 is meant to put a twin above any distance. On a tie the earlier
      // lane stays.
      const float worth = !first ? layout::FAR_Z : *first->face == *held->face ? 100 : -(*first->position).z();
      if (worth <= best) continue;
      best = worth;
      x = lane;
    }
    // The middle of the screen is x 540 and a lane unit is 330 pixels, so lane 0.5 ends the drag
    // at 705.
    robot_.Drag({540, 1300}, {540 + x * 330, 1300});
    robot_.Wait(1);
  }

  // Down the lane whose first cube is nearest, so that it hits something soon.
  void ThrowAtPile() {
    float x = 0;
    float nearest = -layout::FAR_Z;
    for (float lane = -1; lane < 1.1f; lane += 0.25f) {
      const CubeLook* first = FirstIn(lane);
      if (!first || (*first->position).z() <= nearest) continue;
      nearest = (*first->position).z();
      x = lane;
    }
    robot_.Drag({540, 1300}, {540 + x * 330, 1300});
    robot_.Wait(1);
  }

  void PlayUntil(const robot::Target& target) {
    for (int turn = 0; !robot_.Sees(target); ++turn) {
      // Bounds the loop, so that a round that does not end fails the test instead of hanging it.
      if (turn > 250) robot_.Fail("the round went on for ever");
      robot_.Sees(REFUSE_REVIVE) ? robot_.Tap(REFUSE_REVIVE) : Throw();
    }
  }

 private:
  const CubeLook* FirstIn(float lane) const {
    const CubeLook* first = nullptr;
    for (const CubeLook* look : Looks()) {
      const QVector3D at = look->position;
      // Two cubes touch when their centres are less than a whole cube apart, so the reach is
      // CUBE_SIZE and not half of it.
      if (look->isWaiting || (*look->face).isEmpty() || std::abs(at.x() - lane) > layout::CUBE_SIZE) continue;
      // The largest drawn z is the nearest to the player.
      if (!first || at.z() > (*first->position).z()) first = look;
    }
    return first;
  }

  // Empty while there is no table scene, so Waiting gives null and Throw just waits.
  std::vector<CubeLook*> Looks() const {
    const auto* scene = qobject_cast<TableScene*>(robot_.Find("Cube/Table"));
    return scene ? scene->Looks() : std::vector<CubeLook*>();
  }

  robot::Robot& robot_;
};

}  // namespace cube
