#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <memory>
#include <vector>

class btCollisionShape;
class btRigidBody;

// Solid boxes and balls in world units, with y up. Nothing sleeps, so bodies at rest keep reporting their contacts.
namespace engine::physics3d {

enum class Motion { Static, Kinematic, Dynamic };

struct BodyOptions {
  Motion motion = Motion::Static;
  QVector3D size{1, 1, 1};
  QVector3D position;
  float bounciness = 0;  // of two bodies, the product counts, and so for friction
  float friction = 0.5f;
  float drag = 0;
  float angularDrag = 0.05f;
  int tag = 0;
};

class World;

// It must not outlive its world.
class Body {
 public:
  Body(World& world, const BodyOptions& options);
  Body(const Body&) = delete;
  ~Body();

  int Tag() const { return options_.tag; }

  QVector3D Position() const;
  QQuaternion Rotation() const;
  // A kinematic body gets there within the next step, and shoves what is in its way.
  void SetPosition(QVector3D position);
  void SetRotation(QQuaternion rotation);
  // Half the size of the upright box around it.
  QVector3D Reach() const;

  QVector3D Velocity() const;
  void SetVelocity(QVector3D velocity);
  void SetAngularVelocity(QVector3D radiansPerSecond);
  void FreezeZ(bool isFrozen);
  void FreezeRotation(bool isFrozen);

  // A ball as wide as the box, in its place.
  void SetRound(bool isRound);
  // Off, it stands still and touches nothing.
  void SetSimulated(bool isSimulated);

 private:
  World& world_;
  BodyOptions options_;
  std::unique_ptr<btCollisionShape> box_;
  std::unique_ptr<btCollisionShape> ball_;
  std::unique_ptr<btRigidBody> body_;
  bool isSimulated_ = false;
};

struct Contact {
  Body* first;
  Body* second;
  bool hasBegun;  // they did not touch in the step before
};

class World {
 public:
  explicit World(QVector3D gravity);
  ~World();

  // Gives each touching pair once, in an order that is the same in every run.
  std::vector<Contact> Step(float seconds);

 private:
  friend class Body;
  struct Solver;

  std::unique_ptr<Solver> solver_;
};

}  // namespace engine::physics3d
