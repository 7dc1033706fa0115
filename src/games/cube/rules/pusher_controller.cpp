#include "games/cube/rules/pusher_controller.h"

#include <algorithm>

#include "games/cube/rules/layout.h"

namespace cube {
namespace {

using namespace layout;

constexpr float BASE_Z = FAR_Z + 0.05f;
constexpr float END_Z = FAR_Z - 0.58f;
constexpr float UNDER_Y = -0.7f;
// As high as the lid, so that no cube hops behind it.
constexpr QVector3D SIZE(2 * HALF_WIDTH + 1, LID_Y, 1);
constexpr QVector3D FRONT_TO_CENTRE(0, LID_Y / 2, 0.5f);

// Seconds into a push.
constexpr float SINKS_AT = 2;
constexpr float RETURNS_AT = 2.3f;
constexpr float RISES_AT = 3.3f;
constexpr float ENDS_AT = 3.6f;

float Progress(float time, float from, float to) {
  const float left = 1 - std::clamp((time - from) / (to - from), 0.f, 1.f);
  return 1 - left * left;
}

}  // namespace

PusherController::PusherController(engine::physics3d::World& world, int tag)
    : body_(world, {.motion = engine::physics3d::Motion::Kinematic,
                    .size = SIZE,
                    .position = QVector3D(0, 0, BASE_Z) + FRONT_TO_CENTRE,
                    .friction = 0,
                    .tag = tag}),
      front_(0, 0, BASE_Z) {}

bool PusherController::Step(float seconds, bool isHidden) {
  if (!time_) return false;
  const float before = *time_;
  const float now = *time_ += seconds;
  if (now >= ENDS_AT) time_.reset();

  const float out = Progress(now, 0, 1) - Progress(now, RETURNS_AT, RISES_AT);
  const float down = Progress(now, SINKS_AT, RETURNS_AT) - Progress(now, RISES_AT, ENDS_AT);
  front_ = {0, UNDER_Y * down, BASE_Z + (END_Z - BASE_Z) * out};
  // Once hidden it stays soft for the rest of this push: it would come back in the middle of the pile.
  isSolid_ = !time_ || (isSolid_ && !isHidden && now < SINKS_AT);
  body_.SetPosition(front_ + FRONT_TO_CENTRE);
  body_.SetSimulated(isSolid_);
  return before < RETURNS_AT && now >= RETURNS_AT;
}

float PusherController::BackOfTable() const { return isSolid_ ? std::min(front_.z(), FAR_Z) : FAR_Z; }

}  // namespace cube
