#pragma once

#include "engine/input/input.h"
#include "games/cube/rules/table.h"

namespace cube {

// Turns one finger into the drag and the throw.
class InputManager {
 public:
  void OnTouch(const engine::input::Touch& touch, const Table& table);
  void Update(Table& table, float seconds);

  // In degrees, the way the finger moves.
  float BombTilt() const { return bombTilt_; }

  // How fast the cube follows the finger, per second.
  float lerp = 13;

 private:
  // The bomb leans the way the finger moves, in pixels this frame.
  void BombBoosterAnimation(float deltaX);

  bool isHeld_ = false;
  bool isLifted_ = false;
  float posX_ = 0;
  float lastPosX_ = 0;
  float pause_ = 0;
  float bombTilt_ = 0;
};

}  // namespace cube
