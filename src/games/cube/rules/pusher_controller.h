#pragma once

#include <optional>

#include "engine/physics/physics_3d.h"

namespace cube {

// The bar that comes out of the far wall, shoves the pile, sinks, and goes back under the table.
class PusherController {
 public:
  PusherController(engine::physics3d::World& world, int tag);

  void OperatePusher() { time_ = 0; }
  // True in the step in which it has sunk and left room for a new row. While hidden it moves on, but touches nothing.
  bool Step(float seconds, bool isHidden);

  // The foot of its front face.
  QVector3D Front() const { return front_; }
  // The z at which the table ends for now.
  float BackOfTable() const;

 private:
  engine::physics3d::Body body_;
  std::optional<float> time_;
  QVector3D front_;
  bool isSolid_ = true;
};

}  // namespace cube
