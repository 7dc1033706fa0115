#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector2D>
#include <optional>

#include "engine/physics/physics_2d.h"
#include "engine/tween/tween.h"

namespace ball {

class Ball;
class Pitch;

// What the picture draws of one piece. World units, y up, angles in degrees anticlockwise.
struct Sprite {
  QString kind;
  QVector2D position;
  float angle = 0;
  QVector2D scale{1, 1};
  float alpha = 1;
  bool isShown = true;
  bool isLit = false;
  int order = 0;
  int variant = 0;  // a second look of the same kind: a guarded pickup, a lit tunnel
  QVector2D inner;  // a ball's rolling pattern
};

struct ContactPoint {
  QVector2D point;
  QVector2D normal;  // from the other object towards the ball
};

// Whatever the ball can touch. For a solid contact the direction is the ball's position less the contact point, so
// about the ball's radius long; entering a trigger gives (0, 0) and no point.
class Collidable {
 public:
  virtual ~Collidable() = default;
  virtual void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) = 0;
};

// One piece of the pitch with its body and its sprite. Its tweens and timers die with it.
class Piece : public QObject, public Collidable {
 public:
  Piece(Pitch& pitch, const QString& kind);
  ~Piece() override;

  void OnCollision(Ball&, QVector2D, const std::optional<ContactPoint>&) override {}

  QVector2D Position() const { return sprite.position; }
  QVector2D Scale() const { return sprite.scale; }
  bool IsShown() const { return sprite.isShown; }

  // At once, before the next step.
  void Place(QVector2D position, float angle = 0);
  void Place(QVector2D position, float angle, QVector2D scale) {
    SetScale(scale);
    Place(position, angle);
  }
  // Within the coming frame, by a real velocity, so that it strikes what it meets.
  void SteerTo(QVector2D position, float angle);
  // The shapes follow; at zero they are absent.
  void SetScale(QVector2D scale);
  void SetUniformScale(float scale) { SetScale({scale, scale}); }
  // Hidden, it has no body in play either.
  void SetShown(bool isShown);
  void SetColliding(bool isColliding);
  bool IsColliding() const { return isColliding_; }

  Sprite sprite;

 protected:
  void MakeBody(engine::physics2d::BodyOptions options);
  engine::Tween Tween(float from, float to, float seconds, std::function<void(float)> apply);
  engine::Tween ScaleTo(QVector2D scale, float seconds);

  Pitch& pitch_;
  QPointer<engine::physics2d::Body> body_;

 private:
  void ApplyCollision();

  bool isColliding_ = true;
};

}  // namespace ball
