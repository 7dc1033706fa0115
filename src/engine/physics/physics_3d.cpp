/*
 * Simulates boxes and balls in a Bullet world and reports which pairs touch after each step. A
 * step advances the solver, reads its contact manifolds and compares the touching pairs with those
 * remembered from the step before. Each body stores its own address in its Bullet counterpart,
 * which leads from a manifold back to it. Bodies enter and leave the world through one switch,
 * which also keeps the remembered pairs free of bodies that have left.
 */
#include "engine/physics/physics_3d.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <set>

namespace engine::physics3d {
namespace {

constexpr float TOUCHING_DISTANCE = 0.005f;

btVector3 ToSolver(QVector3D vector) { return {vector.x(), vector.y(), vector.z()}; }
QVector3D FromSolver(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

// A manifold can exist while its bodies are merely near each other, so its points' distances
// decide.
bool Touches(const btPersistentManifold& manifold) {
  for (int point = 0; point < manifold.getNumContacts(); ++point) {
    if (manifold.getContactPoint(point).getDistance() < TOUCHING_DISTANCE) return true;
  }
  return false;
}

}  // namespace

struct World::Solver {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  // Declared after the parts it points to, so that it is destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
  std::set<std::pair<Body*, Body*>> touching;
};

World::World(QVector3D gravity) : solver_(std::make_unique<Solver>()) { solver_->world.setGravity(ToSolver(gravity)); }

World::~World() = default;

std::vector<Contact> World::Step(float seconds) {
  // With zero substeps Bullet advances once by exactly this time, instead of dividing it into
  // fixed steps.
  solver_->world.stepSimulation(seconds, 0);

  std::vector<Contact> contacts;
  std::set<std::pair<Body*, Body*>> touching;
  for (int index = 0; index < solver_->dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *solver_->dispatcher.getManifoldByIndexInternal(index);
    if (!Touches(manifold)) continue;
    auto* first = static_cast<Body*>(manifold.getBody0()->getUserPointer());
    auto* second = static_cast<Body*>(manifold.getBody1()->getUserPointer());
    // Ordered by address, so A with B and B with A make one key. The contacts themselves keep the
    // manifolds' order, as addresses differ between runs.
    const std::pair<Body*, Body*> pair = std::minmax(first, second, std::less<>());
    // A pair with several manifolds is reported once. One that touches in two successive steps has
    // hasBegun true, then false.
    if (touching.insert(pair).second) contacts.push_back({first, second, !solver_->touching.contains(pair)});
  }
  solver_->touching = std::move(touching);
  return contacts;
}

// Bullet takes half extents: a size of {2, 1, 1} gives a box of {1, 0.5, 0.5} and a ball of radius
// 1, from x alone.
Body::Body(World& world, const BodyOptions& options)
    : world_(world),
      options_(options),
      box_(std::make_unique<btBoxShape>(ToSolver(options.size / 2))),
      ball_(std::make_unique<btSphereShape>(options.size.x() / 2)) {
  // Zero mass makes Bullet treat a body as immovable by forces.
  const float mass = options.motion == Motion::Dynamic ? 1 : 0;
  btVector3 inertia(0, 0, 0);
  box_->calculateLocalInertia(mass, inertia);

  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, box_.get(), inertia);
  info.m_startWorldTransform.setOrigin(ToSolver(options.position));
  info.m_restitution = options.bounciness;
  info.m_friction = options.friction;
  info.m_linearDamping = options.drag;
  info.m_angularDamping = options.angularDrag;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  if (options.motion == Motion::Kinematic) body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  if (options.motion != Motion::Static) body_->setActivationState(DISABLE_DEACTIVATION);
  // Last, because Bullet picks the collision group from the flags when the body is added.
  SetSimulated(true);
}

Body::~Body() { SetSimulated(false); }

QVector3D Body::Position() const { return FromSolver(body_->getWorldTransform().getOrigin()); }

QQuaternion Body::Rotation() const {
  const btQuaternion rotation = body_->getWorldTransform().getRotation();
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

void Body::SetPosition(QVector3D position) {
  body_->getWorldTransform().setOrigin(ToSolver(position));
  // The solver takes a kinematic body's velocity from how far it is from this second transform.
  if (options_.motion != Motion::Kinematic || !isSimulated_) {
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
  }
}

void Body::SetRotation(QQuaternion rotation) {
  body_->getWorldTransform().setRotation({rotation.x(), rotation.y(), rotation.z(), rotation.scalar()});
  // Bullet caches the inertia in world axes, which depends on the rotation.
  body_->updateInertiaTensor();
}

QVector3D Body::Reach() const {
  btVector3 low, high;
  body_->getAabb(low, high);
  return FromSolver(high - low) / 2;
}

QVector3D Body::Velocity() const { return FromSolver(body_->getLinearVelocity()); }

void Body::SetVelocity(QVector3D velocity) { body_->setLinearVelocity(ToSolver(velocity) * body_->getLinearFactor()); }

void Body::SetAngularVelocity(QVector3D radiansPerSecond) {
  body_->setAngularVelocity(ToSolver(radiansPerSecond) * body_->getAngularFactor());
}

void Body::FreezeZ(bool isFrozen) {
  body_->setLinearFactor({1, 1, isFrozen ? 0.f : 1.f});
  // The factor limits only later changes, so the present velocity is set again through it: {3, 0,
  // 2} becomes {3, 0, 0}.
  SetVelocity(Velocity());
}

void Body::FreezeRotation(bool isFrozen) {
  body_->setAngularFactor(isFrozen ? 0.f : 1.f);
  if (isFrozen) SetAngularVelocity({});
}

void Body::SetRound(bool isRound) {
  btCollisionShape* shape = isRound ? ball_.get() : box_.get();
  if (shape == body_->getCollisionShape()) return;
  // Out of the world and back, so that no contact of the old shape is kept.
  const bool wasSimulated = isSimulated_;
  SetSimulated(false);
  body_->setCollisionShape(shape);
  SetSimulated(wasSimulated);
}

void Body::SetSimulated(bool isSimulated) {
  if (std::exchange(isSimulated_, isSimulated) == isSimulated) return;
  World::Solver& solver = *world_.solver_;
  if (isSimulated) return solver.world.addRigidBody(body_.get());
  solver.world.removeRigidBody(body_.get());
  // Without this, a body that comes back would not count as newly touching, and a destroyed one
  // would leave its address behind.
  std::erase_if(solver.touching, [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

}  // namespace engine::physics3d
