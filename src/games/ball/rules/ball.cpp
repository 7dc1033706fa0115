/*
 * Drives one ball through its states: Push sets it moving, contacts hand it to whatever it
 * touched, and a goal sends it home, hides it or destroys it. Velocity lives in the physics body;
 * timers and tweens adjust it for boosts, lobs and the return, so a method that takes over the
 * motion first kills those that would compete. Step runs on the fixed clock, copies the body's
 * position to the sprite and caps the speed. Pausing keeps the velocity and the wish for
 * collisions aside until the resume.
 */
#include "games/ball/rules/ball.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "games/ball/rules/lamps.h"
#include "games/ball/rules/pitch.h"

namespace ball {
namespace {

using engine::physics2d::BodyOptions;
using engine::physics2d::Circle;
using engine::physics2d::Motion;

constexpr float KEEP_ON_PITCH_PERIOD = 5;
constexpr float STILL = 1e-5f;
constexpr float INNER_REACH = 3;

}  // namespace

Ball::Ball(Pitch& pitch, QVector2D position, bool isMainBall)
    : Piece(pitch, "ball"), isMainBall(isMainBall), data_(pitch.Data().physics), defaultPos_(position) {
  sprite.order = 5;
  Place(position);
  MakeBody(BodyOptions{
      .motion = Motion::Dynamic,
      .shapes = {Circle{data_.ballRadius}},
      .bounciness = data_.ballBounce,
      .friction = data_.ballFriction,
      .mass = data_.ballMass,
      .drag = data_.ballDrag,
      .gravityScale = 0,
      .tag = "Ball",
  });
  // The body itself never turns; Step shows the rolling by shifting the sprite's inner offset.
  body_->FreezeRotation(true);
  body_->OnContactBegan.Listen(this, &Ball::OnContact);
  body_->OnContactEnded.Listen(this, [this] { PlayBallRolling(false); });
  engine::clock::OnFixedStep.Listen(this, [this] { Step(engine::clock::FixedStep()); });
  pitch.OnGoalAction.Listen(this, &Ball::OnGoal);
  pitch.OnFreezeGame.Listen(this, [this] {
    if (IsShown()) PauseBall();
  });
  pitch.OnUnfreezeGame.Listen(this, [this] {
    if (IsShown()) ResumeBall();
  });
}

QVector2D Ball::Velocity() const { return body_ ? body_->Velocity() : QVector2D(); }

void Ball::SetVelocity(QVector2D velocity) {
  if (body_) body_->SetVelocity(velocity);
}

QVector2D Ball::CurrentDirection() const {
  const QVector2D velocity = Velocity();
  // A ball at rest yields a zero vector instead of a division by zero, so scaling the result
  // leaves it at rest.
  return velocity.length() <= STILL ? QVector2D() : velocity / velocity.length();
}

void Ball::Push(QVector2D direction) {
  // Comes first because ResumeBall restores the velocity from before a pause, which would
  // overwrite the shot if it ran after SetVelocity. The direction is not normalised, so a length
  // of 0.5 halves the speed.
  pitch_.ResumeGame();
  body_->SetGravityScale(GRAVITY_VALUE);
  SetVelocity(direction * data_.speed);
  state = BallState::Moving;
  Bump(data_.ballScaleUpValue, data_.ballScaleUpTime, data_.ballScaleDownTime);
  RestartKeepOnPitch();
  engine::DelayedGameCall(this, TIME_GRIP_DELAY, [this] { EnableCollision(true); });
}

void Ball::RestartKeepOnPitch() {
  keepOnPitch_.Kill();
  const QVector2D centre = ToVector(pitch_.Data().rescueCentre);
  // Rearms itself every 5 s until killed. With a rescueRadius of 10, a ball found 12 away from the
  // centre is put back there; its velocity is not changed.
  keepOnPitch_ = engine::DelayedGameCall(this, KEEP_ON_PITCH_PERIOD, [this, centre] {
    if ((body_->Position() - centre).length() > pitch_.Data().rescueRadius) Place(centre);
    RestartKeepOnPitch();
  });
}

void Ball::ChipShot(float pushForce, float pushDelay, float scaleUpAmount, float scaleUpTime, float scaleDownTime,
                    float collisionDelay, QVector2D direction) {
  // Stopping the ball first makes the delayed push its whole motion. Collisions are off until
  // collisionDelay has passed, so the ball flies over whatever is in its way.
  ResetVelocity();
  EnableCollision(false);
  PushAfterSeconds(direction, pushForce, pushDelay);
  Bump(scaleUpAmount, scaleUpTime, scaleDownTime);
  engine::DelayedCall(this, collisionDelay, [this] { EnableCollision(true); });
}

// The force's one step, given at once: a velocity set after it, such as a lob's, then cancels it, where a force
// left queued would carry the lob sideways through a wall with its collider off.
void Ball::PushImmediatly(QVector2D direction, float force) {
  // A push that falls due while the ball is paused is dropped, not saved for later.
  if (!body_ || isPaused_) return;
  // Force times step over mass: a force of 500 with a step of 0.007 and a mass of 1 adds 3.5 along
  // a unit direction.
  SetVelocity(Velocity() + direction * force * engine::clock::FixedStep() / data_.ballMass);
}

void Ball::PushAfterSeconds(QVector2D direction, float force, float seconds) {
  engine::DelayedGameCall(this, seconds, [this, direction, force] { PushImmediatly(direction, force); });
}

void Ball::ResetVelocity() { SetVelocity({}); }

// A paused ball keeps no contacts: the wish waits for the resume.
void Ball::EnableCollision(bool isEnabled) {
  wantsCollision_ = isEnabled;
  SetColliding(isEnabled && !isPaused_);
}

void Ball::Bump(float scaleAmount, float scaleUpTime, float scaleDownTime) {
  bumpTween_.Kill();
  // Starts from the present scale, so a bump that interrupts another does not jump. One linear
  // tween holds both legs: with a default of 1, an amount of 0.2 and times of 0.1 and 0.3, the
  // peak of 1.2 comes at t = 0.25 and the scale is back to 1 at t = 1. The 1e-4 floors allow a leg
  // of zero length.
  const float from = sprite.scale.x();
  const float peak = defaultScale_ + scaleAmount;
  bumpTween_ =
      Tween(0, 1, scaleUpTime + scaleDownTime, [this, from, peak, scaleUpTime, scaleDownTime](float t) {
        static const QEasingCurve EASE(QEasingCurve::OutCubic);
        const float at = t * (scaleUpTime + scaleDownTime);
        const float scale =
            at < scaleUpTime
                ? from + (peak - from) * static_cast<float>(EASE.valueForProgress(at / std::max(scaleUpTime, 1e-4f)))
                : peak + (defaultScale_ - peak) * static_cast<float>(EASE.valueForProgress(
                                                      (at - scaleUpTime) / std::max(scaleDownTime, 1e-4f)));
        SetUniformScale(scale);
      }).Ease(QEasingCurve::Linear);
}

void Ball::SpeedUpForTime(float amount) {
  if (state == BallState::Gripped || state == BallState::Resetting) return;
  // Counts from the base speed, so boosts do not stack: with a speed of 10 and an amount of 4, a
  // second hit gives 14 again. SetSpeed also kills the earlier hold, so the boost time starts
  // over.
  SetSpeed(amount);
  state = BallState::SpeedUp;
  resetSpeedTween_.Kill();
  boostHold_ = engine::DelayedGameCall(this, data_.speedUpTime, [this] {
    // Measured now, since bounces may have changed the speed during the hold. The direction is
    // read at each update, so the ball can still bounce while it slows.
    const float from = Velocity().length();
    resetSpeedTween_ = Tween(from, data_.speed, data_.resetSpeedTime, [this](float speed) {
                         SetVelocity(CurrentDirection() * speed);
                       }).Ease(QEasingCurve::InCubic);
    resetSpeedTween_.OnComplete(this, [this] {
      SetVelocity(CurrentDirection() * data_.speed);
      state = BallState::Moving;
    });
  });
}

void Ball::SetSpeed(float amount) {
  SetVelocity(CurrentDirection() * (data_.speed + amount));
  StopBoost();
}

void Ball::StopBoost() { boostHold_.Kill(); }

void Ball::PauseBall() {
  // Saved only on the first pause; a second one would replace it with the velocity of a frozen
  // body.
  if (!isPaused_) lastVelocity_ = Velocity();
  isPaused_ = true;
  body_->FreezePosition(true);
  SetColliding(false);
}

void Ball::ResumeBall() {
  const bool wasPaused = std::exchange(isPaused_, false);
  SetColliding(wantsCollision_);
  // A ball on its way home stays frozen, as the return tween places it, and its saved velocity is
  // given up. A resume in a later state unfreezes it.
  if (state == BallState::Resetting) return;
  body_->FreezePosition(false);
  if (wasPaused) SetVelocity(lastVelocity_);
}

void Ball::ResetBall() {
  state = BallState::Resetting;
  body_->SetGravityScale(0);
  ResetVelocity();
  // The boost and its slowing tween both set the velocity and would disturb the return.
  StopBoost();
  resetSpeedTween_.Kill();
  EnableCollision(false);
  keepOnPitch_.Kill();
  returnMove_.Kill();
  const QVector2D from = Position();
  returnMove_ = Tween(0, 1, data_.returnDefaultPosTime, [this, from](float t) {
                  Place(from + (defaultPos_ - from) * t);
                  ResetVelocity();
                }).Ease(QEasingCurve::OutCubic);
  returnMove_.OnComplete(this, [this] {
    // Set before the event is raised, so listeners already find the ball waiting. In a paused game
    // the event is left out, but collisions still come back on.
    state = BallState::Waiting;
    if (pitch_.state != GameState::Paused) pitch_.OnBallReturned.Raise();
    EnableCollision(true);
  });
}

void Ball::SetForBoosterBall() {
  // Gives no velocity and starts no rescue timer, unlike Push.
  body_->SetGravityScale(GRAVITY_VALUE);
  state = BallState::Moving;
}

void Ball::PlayBallRolling(bool isEnabled) {
  // A repeated stop is silent, while a repeated start raises its effect again.
  if (std::exchange(isRolling_, isEnabled) == isEnabled && !isEnabled) return;
  pitch_.OnEffect.Raise(isEnabled ? Effect::RollStart : Effect::RollStop, Position());
}

void Ball::Hide() {
  PlayBallRolling(false);
  // Killed so that its completion cannot announce the return of a hidden ball.
  returnMove_.Kill();
  SetShown(false);
  if (body_) body_->SetSimulated(false);
}

void Ball::Show() {
  SetShown(true);
  if (body_) body_->SetSimulated(true);
}

void Ball::Step(float seconds) {
  if (!body_ || !IsShown()) return;
  sprite.position = body_->Position();
  const QVector2D velocity = Velocity();
  const float speed = velocity.length();
  if (speed <= 0) return;
  if (std::abs(innerOffset.x()) > INNER_REACH || std::abs(innerOffset.y()) > INNER_REACH) innerOffset = {};
  // Adds a share of the velocity: a step of 0.007 and a rotateSpeed of 10 give 0.07, so a velocity
  // of (10, 0) shifts the offset by 0.7. Past 3 on either axis the offset starts again from zero.
  innerOffset += velocity * std::clamp(seconds * data_.rotateSpeed, 0.f, 1.f);
  sprite.inner = innerOffset;
  // Keeps the direction and cuts the length: with a maxSpeed of 20, (24, 32) becomes (12, 16).
  if (speed > data_.maxSpeed) SetVelocity(velocity / speed * data_.maxSpeed);
}

void Ball::OnContact(const engine::physics2d::Contact& contact) {
  Collidable* other = pitch_.CollidableOf(contact.other);
  if (!other || !IsContactable()) return;
  if (contact.other->IsTrigger()) {
    // A trigger gives no contact point, so handlers get a zero direction and must test the
    // optional before using it.
    other->OnCollision(*this, {}, std::nullopt);
    if (dynamic_cast<LightController*>(other)) pitch_.OnEffect.Raise(Effect::BallDiseapper, Position());
    return;
  }
  // The direction runs from the contact to the ball's centre and keeps that length, so pushes
  // built on it scale with the ball's radius.
  other->OnCollision(*this, body_->Position() - contact.point, ContactPoint{contact.point, contact.normal});
}

void Ball::OnGoal(EdgeType, Ball* scorer) {
  if (!IsShown()) return;
  if (isMainBall) {
    // The main ball reacts to any goal, whoever scored; an extra ball reacts only to its own.
    pitch_.isBoosterBallsActive ? Hide() : ResetBall();
  } else if (scorer == this) {
    Hide();
    engine::Destroy(this);
  }
}

}  // namespace ball
