#include "games/cube/scene/input_manager.h"

#include "audio/sounds.h"

namespace cube {
namespace {

// World units to one unit of the canvas. With the smoothing, the cube keeps up with the finger.
constexpr float DRAG_MULTIPLIER = 0.014f;
constexpr float TAP_TIME = 0.25f;
constexpr float BOMB_TILT = 15;

}  // namespace

void InputManager::OnTouch(const engine::input::Touch& touch, const Table& table) {
  using Phase = engine::input::Touch::Phase;
  if (touch.isOverControl) return;
  if (touch.phase == Phase::Began && !engine::input::IsOpen(engine::input::Gate::Connection)) return;
  posX_ = static_cast<float>(touch.position.x());
  if (touch.phase == Phase::Began) {
    isHeld_ = true;
    lastPosX_ = posX_;
    if (table.CanAim()) audio::Sound("Cube/general_tap").Play();
  } else if (touch.phase == Phase::Ended) {
    isLifted_ = std::exchange(isHeld_, false);
  }
}

void InputManager::Update(Table& table, float seconds) {
  const float motion = posX_ - std::exchange(lastPosX_, posX_);
  const bool isLifted = std::exchange(isLifted_, false);
  BombBoosterAnimation(motion);

  pause_ -= seconds;
  if (pause_ > 0 || !table.CanAim()) return;
  const float x = table.AimX();
  // The aim is left unclamped, so that the cube reaches the side rather than creeping up to it.
  if (motion != 0) table.SetAimX(x + motion * DRAG_MULTIPLIER * std::min(seconds * lerp, 1.f));
  if (!isLifted) return;
  table.Release();
  pause_ = TAP_TIME;
}

// A turn from one side to the other without a pause keeps the first tilt.
void InputManager::BombBoosterAnimation(float deltaX) {
  if (std::abs(deltaX) <= 0.1f) {
    bombTilt_ = 0;
  } else if (bombTilt_ == 0) {
    bombTilt_ = std::copysign(BOMB_TILT, deltaX);
  }
}

}  // namespace cube
