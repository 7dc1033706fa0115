#pragma once

#include <QObject>
#include <QPointer>
#include <QVector2D>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/event.h"

class b2Body;

// Flat rigid bodies in world units, with y up and angles in degrees anticlockwise.
namespace engine::physics2d {

struct Circle {
  float radius = 0.5f;
  QVector2D centre;
};

// Convex, with 3 to 8 corners.
struct Polygon {
  std::vector<QVector2D> corners;

  static Polygon Box(QVector2D size, QVector2D centre = {});
};

// Thin walls through the points, solid from both sides.
struct Chain {
  std::vector<QVector2D> points;
};

using Shape = std::variant<Circle, Polygon, Chain>;

enum class Motion { Static, Kinematic, Dynamic };

struct BodyOptions {
  Motion motion = Motion::Static;
  std::vector<Shape> shapes;
  QVector2D position;
  float angle = 0;
  bool isTrigger = false;
  float bounciness = 0;  // of two bodies, the greater counts
  float friction = 0.4f;
  float mass = 1;  // whatever the shapes' size
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  QString tag;
};

class Body;
class World;

struct Contact {
  Body* other;
  QVector2D point;   // zero for a trigger
  QVector2D normal;  // from the other body towards this one
};

// It belongs to its owner, and leaves the world when it is destroyed. Without a world it does nothing.
class Body : public QObject {
 public:
  Body(World& world, const BodyOptions& options, QObject* owner);
  ~Body() override;

  const QString& Tag() const { return options_.tag; }
  bool IsTrigger() const { return options_.isTrigger; }

  QVector2D Position() const;
  float Angle() const;
  // At once, pushing nothing aside.
  void SetPose(QVector2D position, float angle);
  void SetPosition(QVector2D position) { SetPose(position, Angle()); }
  // For a kinematic body: it gets there by a real velocity within that time, so it strikes what is in its way.
  void SteerTo(QVector2D position, float angle, float seconds);

  QVector2D Velocity() const;
  void SetVelocity(QVector2D velocity);
  void SetAngularVelocity(float degreesPerSecond);
  // It lasts for one step.
  void AddForce(QVector2D force);
  void AddImpulse(QVector2D impulse);

  void SetGravityScale(float scale);
  void SetMaterial(float bounciness, float friction);
  void FreezePosition(bool isFrozen);
  void FreezeRotation(bool isFrozen);

  // Stretches the shapes about the body's origin; a circle takes the larger factor. At zero they are absent.
  void SetScale(QVector2D scale);
  // Off, it touches nothing and no query finds it, but it keeps flying.
  void SetColliding(bool isColliding);
  bool IsColliding() const;
  // Off, it also stands still.
  void SetSimulated(bool isSimulated);

  // Raised after the step, on both bodies, so a listener may change anything. Triggers raise them too. A pair that
  // an earlier listener has taken out of play is skipped.
  Event<Contact> OnContactBegan;
  Event<Contact> OnContactStayed;
  Event<Contact> OnContactEnded;

 private:
  friend class World;

  b2Body* Solid() const { return world_ ? body_ : nullptr; }
  void BuildShapes();
  void ApplyMass();
  void Steer(float step);

  QPointer<World> world_;
  b2Body* body_ = nullptr;
  BodyOptions options_;
  QVector2D scale_{1, 1};
  bool isColliding_ = true;
  bool isSimulated_ = true;
  bool isPositionFrozen_ = false;
  bool hasShapes_ = false;
  QVector2D goalPosition_;
  float goalAngle_ = 0;
  float secondsToGoal_ = 0;
};

// Advances with every fixed step of the clock.
class World : public QObject {
 public:
  explicit World(QObject* owner);
  ~World() override;

  QVector2D Gravity() const;
  void SetGravity(QVector2D gravity);

  int velocityIterations = 8;
  int positionIterations = 3;
  bool isPaused = false;

  // Triggers are found too.
  std::vector<Body*> OverlapCircle(QVector2D centre, float radius) const;
  std::vector<Body*> OverlapBox(QVector2D centre, QVector2D size) const;

 private:
  friend class Body;
  struct Solver;

  void Step();
  void DeliverContacts();

  std::unique_ptr<Solver> solver_;
};

}  // namespace engine::physics2d
