#pragma once

#include "games/ball/rules/piece.h"
#include "games/ball/rules/table.h"

namespace ball {

enum class BallState { Waiting = 0, Gripped = 1, Resetting = 2, Moving = 3, SpeedUp = 4, SlowedDown = 5 };

// One ball: the main one, or one of the extra balls of the second booster.
class Ball : public Piece {
 public:
  static constexpr float GRAVITY_VALUE = 0.54f;
  static constexpr float TIME_GRIP_DELAY = 0.08f;
  static constexpr float TELEPORT_INTERVAL = 0.3f;

  Ball(Pitch& pitch, QVector2D position, bool isMainBall);

  // The shot. The direction is a unit vector.
  void Push(QVector2D direction);
  void ChipShot(float pushForce, float pushDelay, float scaleUpAmount, float scaleUpTime, float scaleDownTime,
                float collisionDelay, QVector2D direction = {0, 1});
  // A force for one step: the velocity changes by direction x force x step / mass.
  void PushImmediatly(QVector2D direction, float force);
  void PushAfterSeconds(QVector2D direction, float force, float seconds);
  void ResetVelocity();
  void EnableCollision(bool isEnabled);
  void EnableTrail(bool isEnabled) { hasTrail = isEnabled; }
  void Bump(float scaleAmount, float scaleUpTime, float scaleDownTime);
  void SpeedUpForTime(float amount);
  void SetSpeed(float amount);
  void PauseBall();
  void ResumeBall();
  void ResetBall();
  void SetForBoosterBall();
  void PlayBallRolling(bool isEnabled);
  // Hidden while the extra balls play; the game shows it again.
  void Hide();
  void Show();

  QVector2D Velocity() const;
  void SetVelocity(QVector2D velocity);
  float Speed() const { return data_.speed; }
  float DefaulScale() const { return defaultScale_; }
  QVector2D DefaultPosition() const { return defaultPos_; }
  QVector2D CurrentDirection() const;
  bool IsPaused() const { return isPaused_; }
  bool IsContactable() const { return wantsCollision_ && !isPaused_ && IsShown(); }

  BallState state = BallState::Waiting;
  const bool isMainBall;
  bool isTeleportable = true;
  bool hasTrail = true;
  QVector2D innerOffset;  // the rolling pattern inside the ball

 private:
  void Step(float seconds);
  void OnContact(const engine::physics2d::Contact& contact);
  void OnGoal(EdgeType type, Ball* ball);
  void RestartKeepOnPitch();
  void StopBoost();
  void ApplyRadius(float scale);

  const PhysicsData& data_;
  QVector2D defaultPos_;
  float defaultScale_ = 1;
  QVector2D lastVelocity_;
  bool isPaused_ = false;
  bool wantsCollision_ = true;
  bool isRolling_ = false;
  engine::Tween resetSpeedTween_;
  engine::Tween bumpTween_;
  engine::Tween boostHold_;
  engine::Tween keepOnPitch_;
  engine::Tween returnMove_;
};

}  // namespace ball
