/*
 * Turns a ball's contact with a bumper, portal, flipper or wall into motion, effects and events.
 * Constructors place the pieces and build their bodies; after that a touching ball comes in
 * through OnCollision. The piece then acts on the ball and raises events on the shared pitch.
 * Longer actions run in tweens that outlast the call, so flags such as isCollidable_, isActive_
 * and the ball's isTeleportable hold off repeated contacts in the meantime.
 */
#include "games/ball/rules/furniture.h"

#include <QtMath>

#include "engine/tween/tweens.h"
#include "games/ball/rules/ball.h"
#include "games/ball/rules/pitch.h"

namespace ball {
namespace {

using namespace engine::physics2d;

QEasingCurve EaseNamed(const QString& name) {
  if (name == "Linear") return QEasingCurve::Linear;
  if (name == "InQuad") return QEasingCurve::InQuad;
  if (name == "OutCubic") return QEasingCurve::OutCubic;
  if (name == "InCubic") return QEasingCurve::InCubic;
  if (name == "OutBack") return QEasingCurve::OutBack;
  return QEasingCurve::OutQuad;
}

QString KindOf(BumperType type) {
  return type == BumperType::RedBumper ? "bumper" : type == BumperType::TriangleBumper ? "triangle" : "pad";
}

}  // namespace

Bumper::Bumper(Pitch& pitch, const BumperPlace& place, const BumperData& data)
    : Booster(pitch, KindOf(place.type)), type_(place.type), data_(data) {
  Place(ToVector(place.position));
  Shape shape = Circle{place.radius};
  if (!place.corners.empty()) {
    shape = Polygon{ToVectors(place.corners)};
    for (const Point& corner : place.corners) sprite.variant = corner[0] < 0 ? 0 : 1;
  }
  MakeBody({.shapes = {shape}, .bounciness = 0.2f, .tag = "Player"});
  sprite.order = 2;
}

void Bumper::OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>&) {
  switch (type_) {
    case BumperType::TriangleBumper:
      TriangleBumperAction(ball, direction);
      break;
    case BumperType::OneTimeBumper:
      OneTimeBumperAction(ball);
      break;
    case BumperType::RedBumper:
      RedBumperAction(ball, direction);
      break;
    default:
      // Leaves before the event below, so a type with no action of its own reports no hit.
      return;
  }
  pitch_.OnBumperHit.Raise(Position());
}

void Bumper::RedBumperAction(Ball& ball, QVector2D direction) {
  // The exchange reads the flag and closes it in one step, so further contacts during the bump
  // neither push the ball again nor restart the animation. SelfBump opens it again when its tween
  // completes.
  if (!std::exchange(isCollidable_, false)) return;
  pitch_.OnEffect.Raise(Effect::BumperHit, ball.Position());
  // Dropping the incoming velocity first makes the exit speed depend on the push alone; otherwise
  // a fast ball would carry part of its old motion into the bounce.
  ball.ResetVelocity();
  ball.PushImmediatly(direction, data_.pushForce);
  ball.Bump(data_.scaleUpAmount, data_.scaleUpTime, data_.scaleDownTime);
  SelfBump();
}

void Bumper::SelfBump() {
  bumpTween_.Kill();
  SetScale(defaultScale_);
  const float from = defaultScale_.x();
  bumpTween_ = Tween(from, from + data_.redBumperBumpAmount, data_.redBumperBumpTime, [this](float scale) {
                 SetUniformScale(scale);
               }).Ease(ToCurve(data_.redBumperBumpCurve));
  bumpTween_.OnComplete(this, [this] { isCollidable_ = true; });
}

void Bumper::TriangleBumperAction(Ball& ball, QVector2D direction) {
  pitch_.OnEffect.Raise(Effect::TriangleHit, ball.Position());
  ball.ResetVelocity();
  ball.PushImmediatly(direction, data_.pushForce);
  ball.Bump(data_.scaleUpAmount, data_.scaleUpTime, data_.scaleDownTime);
}

// Launches the ball once. The pad is squashed flat, fires at that moment, springs up and then
// shrinks away. With a full height of 1 and a bumperScaleAmount of 1.5, y runs from 1 to 0, then
// to 1.5, then back to 0.
void Bumper::OneTimeBumperAction(Ball& ball) {
  if (!isActive_) return;
  ball.EnableTrail(false);
  oneTimeBumperSequence_.Kill();
  pitch_.OnEffect.Raise(Effect::PadPress, Position());
  // The ball may be destroyed while the sequence runs, so the callbacks hold a QPointer and check
  // it before use.
  const QPointer<Ball> launched = &ball;
  const QVector2D full = Scale();
  const float stretched = full.y() * data_.bumperScaleAmount;
  oneTimeBumperSequence_ =
      engine::Sequence(this)
          .Append(Tween(full.y(), 0, data_.bumperScaleDownTime,
                        [this](float y) {
                          SetScale({Scale().x(), y});
                        })
                      .OnComplete(this,
                                  [this, launched] {
                                    if (!launched) return;
                                    launched->ChipShot(data_.pushForce, data_.pushDelay, data_.scaleUpAmount,
                                                       data_.scaleUpTime, data_.scaleDownTime,
                                                       data_.enableCollisionDelay);
                                    pitch_.OnEffect.Raise(Effect::PadLaunch, Position());
                                  }))
          .Append(Tween(0, stretched, data_.bumperScaleUpTime,
                        [this](float y) {
                          SetScale({Scale().x(), y});
                        }))
          .Append(Tween(1, 0, data_.disappearTime, [this, full, stretched](float t) {
                    SetScale({full.x() * t, stretched * t});
                  }).Ease(QEasingCurve::InBack));
  oneTimeBumperSequence_.OnComplete(this, [launched] {
    if (launched) launched->EnableTrail(true);
  });
  // Cleared as soon as the sequence is set up, not when it ends, so a second touch during the
  // animation cannot start another launch.
  isActive_ = false;
}

// A one-time pad is shrunk away here and waits for SpawnBooster, while the other bumpers simply
// become ready for contact again.
void Bumper::ResetBooster() {
  if (type_ == BumperType::OneTimeBumper) {
    oneTimeBumperSequence_.Kill();
    bumpTween_ = ScaleTo({0, 0}, data_.bumperScaleDownTime).Ease(QEasingCurve::OutBack);
    isActive_ = false;
    isCollidable_ = false;
    return;
  }
  isActive_ = true;
  isCollidable_ = true;
}

void Bumper::SpawnBooster() {
  if (type_ == BumperType::OneTimeBumper) {
    oneTimeBumperSequence_.Kill();
    bumpTween_ = ScaleTo({defaultScale_.y(), defaultScale_.y()}, data_.bumperScaleDownTime).Ease(QEasingCurve::OutBack);
  }
  isActive_ = true;
  isCollidable_ = true;
}

Portal::Portal(Pitch& pitch, const PortalPlace& place, const PortalData& data)
    : Booster(pitch, "portal"), type_(place.type), data_(data) {
  Place(ToVector(place.position), place.angle);
  sprite.variant = static_cast<int>(type_);
  MakeBody({.shapes = {Circle{place.radius}}, .isTrigger = true});
  sprite.order = 1;
}

// The angle in degrees becomes a unit vector: 0 gives (1, 0) and 90 gives (0, 1).
QVector2D Portal::ExitDirection() const {
  const float radians = qDegreesToRadians(sprite.angle);
  return {std::cos(radians), std::sin(radians)};
}

void Portal::OnCollision(Ball& ball, QVector2D, const std::optional<ContactPoint>&) { TeleportToTarget(ball); }

// Shuts the lower portal at once, without the closing animation, until SpawnBooster or
// EnablePortal opens it; a portal of another type is marked active.
void Portal::ResetBooster() {
  if (type_ == PortalType::Lower) {
    scaleTween_.Kill();
    isActive_ = false;
    SetScale({0, 0});
  } else {
    isActive_ = true;
  }
}

void Portal::SpawnBooster() {
  isActive_ = true;
  EnablePortal(true);
}

void Portal::EnablePortal(bool isEnabled) {
  isActive_ = isEnabled;
  scaleTween_.Kill();
  scaleTween_ = ScaleTo(isEnabled ? defaultScale_ : QVector2D(), 0.5f).Ease(QEasingCurve::OutBack);
}

// The ball's own tweens and timers carry it, so that they end with it.
void Portal::TeleportToTarget(Ball& ball) {
  // A ball that has just travelled is refused here. Without this the target portal, where the ball
  // comes out, could send it straight back.
  if (!ball.isTeleportable || !target_) return;
  pitch_.OnEffect.Raise(Effect::PortalIn, Position());
  ball.EnableTrail(false);
  ball.isTeleportable = false;
  // Stays off until the exit push, so the ball makes no contact while the tweens move and scale
  // it.
  ball.EnableCollision(false);

  const QPointer<Ball> traveller = &ball;
  const QPointer<Portal> self = this;
  const QVector2D from = ball.Position();
  const float fromScale = ball.Scale().x();
  const float down = data_.scaleDownTime;
  const float up = data_.scaleUpTime;
  engine::tween::Value(
      &ball, 0, 1, down,
      [traveller, self, from, fromScale](float t) {
        if (!traveller || !self) return;
        // InBack dips below 0 at first, so the ball swells a little before it shrinks. At t = 1
        // the factor is 0, so the jump to the other portal happens while the ball has no size.
        traveller->SetUniformScale(fromScale *
                                   (1 - static_cast<float>(QEasingCurve(QEasingCurve::InBack).valueForProgress(t))));
        traveller->Place(from + (self->Position() - from) * t);
        traveller->ResetVelocity();
      })
      .Ease(QEasingCurve::Linear)
      .OnComplete(&ball, [traveller, self, up] {
        if (!traveller || !self || !self->target_) return;
        traveller->ResetVelocity();
        traveller->Place(self->target_->Position());
        engine::tween::Value(traveller, 0, traveller->DefaulScale(), up, [traveller](float scale) {
          traveller->SetUniformScale(scale);
        }).OnComplete(traveller.data(), [traveller, self] {
          if (!traveller || !self || !self->target_) return;
          traveller->PushImmediatly(self->target_->ExitDirection(), self->data_.pushForce);
          traveller->Bump(self->data_.bumpScaleUpAmount, self->data_.bumpScaleUpTime, self->data_.bumpScaleDownTime);
          traveller->EnableCollision(true);
          traveller->EnableTrail(true);
          self->pitch_.OnEffect.Raise(Effect::PortalOut, self->target_->Position());
          if (self->type_ == PortalType::Lower) self->EnablePortal(false);
        });
      });
  // Counted from entry, so it covers both scalings plus a margin: with 0.2 s down and 0.2 s up the
  // ball can teleport again after 0.7 s, 0.3 s past the planned exit.
  engine::DelayedCall(&ball, up + down + Ball::TELEPORT_INTERVAL, [traveller] {
    if (traveller) traveller->isTeleportable = true;
  });
}

Flipper::Flipper(Pitch& pitch, const FlipperPlace& place, const FlipperData& data)
    : Piece(pitch, "flipper"), data_(data), isPlacedRightSide_(place.isPlacedRightSide) {
  // The arm is built along x from the pivot and side mirrors it: with a length of 2 the tip sits
  // at x = 2 on the left flipper and at x = -2 on the right.
  const float side = isPlacedRightSide_ ? -1 : 1;
  const float half = place.pivotRadius * 0.8f;
  const float tipHalf = place.tipRadius;
  const float length = place.length;
  Place(ToVector(place.pivot), place.angle);
  sprite.variant = isPlacedRightSide_ ? 1 : 0;
  sprite.order = 3;
  MakeBody({
      .motion = Motion::Kinematic,
      .shapes = {Circle{place.pivotRadius}, Circle{tipHalf, {side * length, 0}},
                 Polygon{{{0, half}, {0, -half}, {side * length, -tipHalf}, {side * length, tipHalf}}}},
      .bounciness = 0.1f,
      .friction = 0.2f,
  });
  basePosition_ = Position();
  defaultDegree_ = sprite.angle;
}

void Flipper::OnScreenTouch(TouchArea area, int fingerId) {
  if (area != (isPlacedRightSide_ ? TouchArea::Right : TouchArea::Left)) return;
  fingerId_ = fingerId;
  isUsed_ = true;
  // The two sides turn in opposite senses. With a rotateDegree of 60, a left flipper resting at
  // -30 goes to 30, and a right one resting at 30 goes to -30.
  RotateTo(defaultDegree_ + (isPlacedRightSide_ ? -data_.rotateDegree : data_.rotateDegree), data_.armPushTime,
           data_.armPushEase);
}

void Flipper::OnReleased(int fingerId) {
  // An id of -1 releases the flipper whichever finger pressed it. Another id counts only if it
  // made the last press here, so lifting a different finger does not drop the arm.
  if (fingerId != -1 && fingerId != fingerId_) return;
  isUsed_ = false;
  RotateTo(defaultDegree_, data_.armRotateBackTime, data_.armRotateBackEase);
}

// A new turn replaces the old one. The body is steered, so the solver sees the turn as angular velocity.
void Flipper::RotateTo(float degrees, float seconds, const QString& ease) {
  turn_.Kill();
  // Starts from the present angle, so a release halfway through a push turns back from there
  // without a jump.
  const float from = sprite.angle;
  turn_ = Tween(from, degrees, seconds, [this](float angle) { SteerTo(basePosition_, angle); }).Ease(EaseNamed(ease));
}

void Flipper::OnCollision(Ball& ball, QVector2D, const std::optional<ContactPoint>& contact) {
  pitch_.OnEffect.Raise(Effect::FlipperHit, ball.Position());
  if (isUsed_ && contact) pitch_.OnEffect.Raise(Effect::FlipperHitUp, contact->point);
}

Edge::Edge(Pitch& pitch, EdgeType type, const Shape& shape, QVector2D position, bool isTrigger)
    : Piece(pitch, "edge"), type(type) {
  sprite.isShown = true;
  sprite.alpha = 0;
  Place(position);
  MakeBody({.shapes = {shape}, .isTrigger = isTrigger, .bounciness = 0.35f, .friction = 0.05f});
}

// Walls set the ball rolling, while goal lines pass the ball on through OnGoalAction. The goal's
// effect is raised before that event, so it goes out before listeners react to the goal.
void Edge::OnCollision(Ball& ball, QVector2D, const std::optional<ContactPoint>&) {
  switch (type) {
    case EdgeType::RightEdge:
    case EdgeType::LeftEdge:
    case EdgeType::DefaultEdge:
      pitch_.OnEffect.Raise(Effect::WallHit, ball.Position());
      ball.PlayBallRolling(true);
      break;
    case EdgeType::PlayerGoal:
      pitch_.OnEffect.Raise(Effect::OwnGoalLine, Position());
      pitch_.OnGoalAction.Raise(type, &ball);
      break;
    case EdgeType::EnemyGoal:
      pitch_.OnEffect.Raise(Effect::GoalExplosion, Position());
      pitch_.OnGoalAction.Raise(type, &ball);
      break;
  }
}

}  // namespace ball
