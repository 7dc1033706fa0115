#pragma once

#include <optional>

#include "engine/physics/physics_3d.h"

namespace cube {

// A one-shot timer on the table's own time.
class Timer {
 public:
  void Start(float seconds) { left_ = seconds; }
  void Cancel() { left_.reset(); }
  bool IsRunning() const { return left_.has_value(); }

  // True in the one step in which it runs out.
  bool RunsOut(float seconds) {
    if (!left_ || (*left_ -= seconds) > 0) return false;
    Cancel();
    return true;
  }

 private:
  std::optional<float> left_;
};

enum class Mode { Plain, Dollar, Mergy, Bomb };

// All that one use of a cube leaves on it. A return to the pool wipes it, timers included.
struct CubeState {
  int number = 0;  // 0 while it is in the pool
  Mode mode = Mode::Plain;
  bool isObstacle = false;
  bool isSelected = false;  // it waits at the launch point, or is on its way to its first hit
  bool isThrown = false;
  bool isFlying = false;
  bool canMerge = false;
  bool isFromMerge = false;
  float age = 0;
  Timer untilMergeable{}, untilSpin{}, untilSlide{}, untilHop{};
};

struct Cube : CubeState {
  Cube(engine::physics3d::World& world, const engine::physics3d::BodyOptions& options) : body(world, options) {}

  bool IsActive() const { return number != 0; }
  bool IsDollarCube() const { return mode == Mode::Dollar; }
  QVector3D Position() const { return body.Position(); }
  float NearZ() const { return Position().z() - body.Reach().z(); }

  engine::physics3d::Body body;
};

}  // namespace cube
