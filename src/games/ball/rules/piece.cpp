/*
 * Keeps a piece's sprite and its physics body in step. Pose and scale are written to the sprite
 * first and passed on to the body if there is one, so a piece can be placed before its body is
 * made. The pitch holds pointers to the sprite and the body, and the destructor takes both back.
 */
#include "games/ball/rules/piece.h"

#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "games/ball/rules/pitch.h"

namespace ball {

Piece::Piece(Pitch& pitch, const QString& kind) : QObject(&pitch), pitch_(pitch) {
  sprite.kind = kind;
  pitch.AddSprite(&sprite);
}

Piece::~Piece() {
  pitch_.RemoveSprite(&sprite);
  if (body_) pitch_.Unregister(body_);
}

void Piece::MakeBody(engine::physics2d::BodyOptions options) {
  options.position = sprite.position;
  options.angle = sprite.angle;
  body_ = new engine::physics2d::Body(pitch_.World(), options, this);
  pitch_.Register(body_, this);
  body_->SetScale(sprite.scale);
  ApplyCollision();
}

void Piece::Place(QVector2D position, float angle) {
  sprite.position = position;
  sprite.angle = angle;
  if (body_) body_->SetPose(position, angle);
}

void Piece::SteerTo(QVector2D position, float angle) {
  sprite.position = position;
  sprite.angle = angle;
  if (body_) body_->SteerTo(position, angle, engine::clock::DeltaTime());
}

void Piece::SetScale(QVector2D scale) {
  sprite.scale = scale;
  if (body_) body_->SetScale(scale);
}

void Piece::SetShown(bool isShown) {
  sprite.isShown = isShown;
  ApplyCollision();
}

void Piece::SetColliding(bool isColliding) {
  isColliding_ = isColliding;
  ApplyCollision();
}

// Both flags must be true, so showing a piece again does not undo an earlier SetColliding(false).
void Piece::ApplyCollision() {
  if (body_) body_->SetColliding(isColliding_ && sprite.isShown);
}

engine::Tween Piece::Tween(float from, float to, float seconds, std::function<void(float)> apply) {
  return engine::tween::Value(this, from, to, seconds, std::move(apply));
}

engine::Tween Piece::ScaleTo(QVector2D scale, float seconds) {
  const QVector2D from = sprite.scale;
  // The starting scale is fixed at the call: from 1 to 3, t = 0.25 gives 1.5.
  return Tween(0, 1, seconds, [this, from, scale](float t) { SetScale(from + (scale - from) * t); });
}

}  // namespace ball
