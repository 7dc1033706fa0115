/*
 * Wraps a Box2D world and its bodies, taking angles in degrees and turning them into the solver's
 * radians. On each solve tick the world steers its kinematic bodies, advances the solver, gathers
 * the pairs of bodies that touch, and raises began, stayed and ended events by comparing them with
 * the previous step's pairs. Events are raised after the solver has finished, when listeners may
 * change or destroy bodies and even the world. A Body rebuilds its solver shapes whenever its
 * scale, material or colliding state changes, and then sets its mass again.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"

namespace engine::physics2d {
namespace {

constexpr QVector2D EARTH_GRAVITY(0, -9.81f);
// Anything thinner than the solver's own tolerance is no shape.
constexpr float THINNEST = 4 * b2_linearSlop;

b2Vec2 ToSolver(QVector2D vector) { return {vector.x(), vector.y()}; }
QVector2D FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }
// The Body constructor stores this pointer, and it is the one place here that creates solver
// bodies, so it is set for each of them.
Body* BodyOf(b2Body* body) { return reinterpret_cast<Body*>(body->GetUserData().pointer); }

// Twice the area by the shoelace formula; a unit square gives 2. The sign depends on the winding,
// so it is dropped, and corners may run either way round.
float DoubleArea(const std::vector<b2Vec2>& corners) {
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
  return std::abs(area);
}

// Calls `add` with each solver shape that the shape is made of at that scale.
void ForEachPiece(const Shape& shape, QVector2D scale, const std::function<void(const b2Shape&)>& add) {
  if (const auto* circle = std::get_if<Circle>(&shape)) {
    b2CircleShape piece;
    piece.m_p = ToSolver(circle->centre * scale);
    // A solver circle cannot become an ellipse, so the larger factor wins: radius 1 at scale (2,
    // -3) gives 3.
    piece.m_radius = circle->radius * std::max(std::abs(scale.x()), std::abs(scale.y()));
    if (piece.m_radius >= THINNEST) add(piece);
  } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
    std::vector<b2Vec2> corners;
    float reach = 0;
    for (const QVector2D corner : polygon->corners) {
      corners.push_back(ToSolver(corner * scale));
      reach = std::max(reach, b2Distance(corners.front(), corners.back()));
    }
    // Box2D asserts on too few or too many corners and on a degenerate outline, so these are
    // dropped first. Area over reach stands in for thickness: a box 10 long and t thick has a
    // double area of 20t and a reach of about 10, so it goes once t is down to about THINNEST.
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices || DoubleArea(corners) <= 2 * THINNEST * reach)
      return;
    b2PolygonShape piece;
    piece.Set(corners.data(), static_cast<int>(corners.size()));
    add(piece);
  } else {
    const auto& points = std::get<Chain>(shape).points;
    // Each segment is an edge of its own, so one that is too short is left out without losing the
    // rest. Fewer than two points give nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape piece;
      piece.SetTwoSided(ToSolver(points[i - 1] * scale), ToSolver(points[i] * scale));
      if (b2Distance(piece.m_vertex1, piece.m_vertex2) >= THINNEST) add(piece);
    }
  }
}

}  // namespace

// Size (2, 1) about the origin gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5), counterclockwise
// with y up.
Polygon Polygon::Box(QVector2D size, QVector2D centre) {
  const QVector2D half = size / 2;
  const QVector2D across(half.x(), -half.y());
  return {{centre - half, centre + across, centre + half, centre - across}};
}

// Contacts are kept by pair of bodies, not of shapes, so that a body which is rescaled while it touches another, or
// which rolls from one piece of a wall to the next, begins no new contact.
struct World::Solver : b2ContactListener {
  // The pointers are guarded because a pair is kept until the next step, and either body may be
  // destroyed before then. Which body comes as a and which as b is up to the solver, so Joins
  // accepts both orders.
  struct Pair {
    QPointer<Body> a;
    QPointer<Body> b;
    QVector2D point;
    QVector2D normal;  // from a towards b

    bool Joins(const Pair& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
  };

  static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::any_of(pairs, [&pair](const Pair& each) { return each.Joins(pair); });
  }

  // A fast body can strike and leave within one step, so beginnings are noted as they happen.
  void BeginContact(b2Contact* contact) override { Note(*contact); }

  void Note(b2Contact& contact) {
    Pair pair{BodyOf(contact.GetFixtureA()->GetBody()), BodyOf(contact.GetFixtureB()->GetBody())};
    // The first contact noted for a pair in a step supplies its point and normal; further pieces
    // of the same two bodies add nothing.
    if (Holds(touching, pair)) return;
    // Triggers have no manifold, so their point and normal stay zero.
    if (contact.GetManifold()->pointCount > 0) {
      b2WorldManifold manifold;
      contact.GetWorldManifold(&manifold);
      pair.point = FromSolver(manifold.points[0]);
      pair.normal = FromSolver(manifold.normal);
    }
    touching.push_back(pair);
  }

  std::vector<Body*> Overlapping(const b2Shape& probe, b2Vec2 centre) {
    const b2Transform place(centre, b2Rot(0));
    std::vector<Body*> found;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      // A body that is switched off still has its fixtures, so it has to be skipped here.
      if (!BodyOf(body)->IsColliding()) continue;
      for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!b2TestOverlap(&probe, 0, fixture->GetShape(), 0, place, body->GetTransform())) continue;
        found.push_back(BodyOf(body));
        // One overlapping piece is enough, so a body made of several shapes is listed once.
        break;
      }
    }
    return found;
  }

  b2World world{ToSolver(EARTH_GRAVITY)};
  std::vector<Pair> touching;
  std::vector<Pair> touchedBefore;
};

World::World(QObject* owner) : QObject(owner), solver_(std::make_unique<Solver>()) {
  solver_->world.SetContactListener(solver_.get());
  solver_->world.SetAllowSleeping(false);
  clock::OnSolve.Listen(this, &World::Step);
}

World::~World() {
  // Bodies may outlive the world. Without this, ~Body would reach into a solver that is already
  // gone.
  for (b2Body* body = solver_->world.GetBodyList(); body; body = body->GetNext()) BodyOf(body)->world_.clear();
}

QVector2D World::Gravity() const { return FromSolver(solver_->world.GetGravity()); }

void World::SetGravity(QVector2D gravity) { solver_->world.SetGravity(ToSolver(gravity)); }

std::vector<Body*> World::OverlapCircle(QVector2D centre, float radius) const {
  b2CircleShape probe;
  probe.m_radius = radius;
  return solver_->Overlapping(probe, ToSolver(centre));
}

std::vector<Body*> World::OverlapBox(QVector2D centre, QVector2D size) const {
  b2PolygonShape probe;
  // SetAsBox takes half the width and height; a negative size counts as its absolute value.
  probe.SetAsBox(std::abs(size.x()) / 2, std::abs(size.y()) / 2);
  return solver_->Overlapping(probe, ToSolver(centre));
}

void World::Step() {
  if (isPaused) return;
  const float step = clock::FixedStep();
  b2World& world = solver_->world;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) BodyOf(body)->Steer(step);

  // The last step's pairs become the earlier ones, and gathering starts afresh, before world.Step
  // can call BeginContact.
  solver_->touchedBefore = std::exchange(solver_->touching, {});
  world.Step(step, velocityIterations, positionIterations);
  // BeginContact reports new contacts only, so those that last are picked up here. The list also
  // holds pairs whose bounding boxes merely overlap, hence the IsTouching test.
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) solver_->Note(*contact);
  }
  // This stays last: a listener may have destroyed the world by the time it returns. It is also
  // outside world.Step, during which the solver is locked against creating or destroying bodies.
  DeliverContacts();
}

void World::DeliverContacts() {
  // Copies, since a listener may destroy this world.
  const auto before = solver_->touchedBefore;
  const auto now = solver_->touching;
  const auto raise = [](const Solver::Pair& pair, Event<Contact> Body::*event, bool mustCollide) {
    // Checked at the time of each event, since an earlier listener may have destroyed a body or
    // stopped it colliding.
    const auto isInPlay = [&] {
      return pair.a && pair.b && (!mustCollide || (pair.a->IsColliding() && pair.b->IsColliding()));
    };
    if (!isInPlay()) return;
    (pair.a->*event).Raise({pair.b, pair.point, -pair.normal});
    // The first listener may have destroyed either body. Once a has been told, though, b is told
    // too, even if one of them has just stopped colliding. Each receives the normal that points
    // towards itself.
    if (pair.a && pair.b) (pair.b->*event).Raise({pair.a, pair.point, pair.normal});
  };

  for (const auto& pair : before) {
    // Endings come before beginnings, and do not ask that the bodies still collide, because
    // ceasing to collide is one way for a contact to end.
    if (!Solver::Holds(now, pair)) raise(pair, &Body::OnContactEnded, false);
  }
  // A ball that rolls on from body A to touch body B as well gets stayed for A and began for B.
  for (const auto& pair : now)
    raise(pair, Solver::Holds(before, pair) ? &Body::OnContactStayed : &Body::OnContactBegan, true);
}

Body::Body(World& world, const BodyOptions& options, QObject* owner)
    : QObject(owner), world_(&world), options_(options) {
  b2BodyDef definition;
  definition.type = options.motion == Motion::Dynamic     ? b2_dynamicBody
                    : options.motion == Motion::Kinematic ? b2_kinematicBody
                                                          : b2_staticBody;
  // Bullets are swept against other dynamic bodies too, so two fast ones do not pass through each
  // other within a step.
  definition.bullet = options.motion == Motion::Dynamic;
  definition.position = ToSolver(options.position);
  definition.angle = qDegreesToRadians(options.angle);
  definition.linearDamping = options.drag;
  definition.angularDamping = options.angularDrag;
  definition.gravityScale = options.gravityScale;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.solver_->world.CreateBody(&definition);
  BuildShapes();
}

Body::~Body() {
  if (Solid()) world_->solver_->world.DestroyBody(body_);
}

void Body::BuildShapes() {
  // Starts from nothing on every call, which also ends the solver's own contacts; pairs that touch
  // again in the next step still count as stayed.
  if (!Solid()) return;
  while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);

  const auto add = [this](const b2Shape& piece) {
    b2FixtureDef definition;
    definition.shape = &piece;
    // The real mass comes from ApplyMass; equal density just makes the inertia follow the shapes.
    definition.density = 1;
    definition.isSensor = options_.isTrigger;
    definition.restitution = options_.bounciness;
    definition.friction = options_.friction;
    body_->CreateFixture(&definition);
  };
  if (isColliding_ && scale_.x() != 0 && scale_.y() != 0) {
    for (const Shape& shape : options_.shapes) ForEachPiece(shape, scale_, add);
  }
  // Pieces may all have been too thin, so this asks the solver what was really built.
  hasShapes_ = body_->GetFixtureList() != nullptr;
  ApplyMass();
}

// Takes inertia per unit of mass from the shapes and scales it to the chosen mass. A circle of
// radius 2 has 2 per unit, so mass 3 gives an inertia of 6. The centre of mass is put at the
// body's origin, wherever the shapes lie.
void Body::ApplyMass() {
  if (body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  const float spread = body_->GetMass() > 0 ? body_->GetInertia() / body_->GetMass() : 0;
  const b2MassData mass{.mass = options_.mass, .center = b2Vec2_zero, .I = spread * options_.mass};
  body_->SetMassData(&mass);
}

QVector2D Body::Position() const { return Solid() ? FromSolver(body_->GetPosition()) : QVector2D(); }

float Body::Angle() const { return Solid() ? qRadiansToDegrees(body_->GetAngle()) : 0; }

void Body::SetPose(QVector2D position, float angle) {
  // Drops any steering under way, or the next step would pull the body back towards the old goal.
  secondsToGoal_ = 0;
  if (Solid()) body_->SetTransform(ToSolver(position), qDegreesToRadians(angle));
}

void Body::SteerTo(QVector2D position, float angle, float seconds) {
  goalPosition_ = position;
  goalAngle_ = angle;
  // At least one step, so zero seconds means arriving in the next one.
  secondsToGoal_ = std::max(seconds, clock::FixedStep());
}

void Body::Steer(float step) {
  if (body_->GetType() != b2_kinematicBody) return;
  // Dividing the remaining way by the remaining time keeps the speed even: 3 units in 0.1 s with
  // steps of 0.02 gives 30 a second, then 2.4 in 0.08 gives 30 again. Less than a step left counts
  // as a whole one, so the body does not overshoot. With no time left the rate is 0 and the body
  // stands still, whatever velocity it was given.
  const float rate = secondsToGoal_ > 0 ? 1 / std::max(secondsToGoal_, step) : 0;
  secondsToGoal_ -= std::min(step, secondsToGoal_);
  body_->SetLinearVelocity(ToSolver((goalPosition_ - Position()) * rate));
  // The remainder picks the shorter way round: from 350 to 10 degrees it turns by 20, not by -340.
  body_->SetAngularVelocity(qDegreesToRadians(std::remainder(goalAngle_ - Angle(), 360.0f) * rate));
}

QVector2D Body::Velocity() const { return Solid() ? FromSolver(body_->GetLinearVelocity()) : QVector2D(); }

void Body::SetVelocity(QVector2D velocity) {
  // IsValid turns away NaN and infinity, which would spread through the solver.
  if (Solid() && !isPositionFrozen_ && ToSolver(velocity).IsValid()) body_->SetLinearVelocity(ToSolver(velocity));
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (Solid() && !body_->IsFixedRotation()) body_->SetAngularVelocity(qDegreesToRadians(degreesPerSecond));
}

void Body::AddForce(QVector2D force) {
  // A force acts over the coming step, while an impulse changes the velocity at once; the solver
  // applies both to dynamic bodies only.
  if (Solid()) body_->ApplyForceToCenter(ToSolver(force), true);
}

void Body::AddImpulse(QVector2D impulse) {
  if (Solid()) body_->ApplyLinearImpulseToCenter(ToSolver(impulse), true);
}

void Body::SetGravityScale(float scale) {
  if (Solid()) body_->SetGravityScale(scale);
}

void Body::SetMaterial(float bounciness, float friction) {
  options_.bounciness = bounciness;
  options_.friction = friction;
  // A solver contact mixes the friction and bounciness when it is created, so changing the
  // fixtures in place would not reach bodies already touching.
  BuildShapes();
}

// The solver cannot pin a dynamic body, so a frozen one is kinematic for the while.
void Body::FreezePosition(bool isFrozen) {
  // The exchange comes last, so the flag changes only for a body made dynamic, and a repeated call
  // leaves the velocity alone.
  if (!Solid() || options_.motion != Motion::Dynamic || std::exchange(isPositionFrozen_, isFrozen) == isFrozen) return;
  body_->SetType(isFrozen ? b2_kinematicBody : b2_dynamicBody);
  body_->SetLinearVelocity(b2Vec2_zero);
  // Changing the type makes the solver work out the mass from the density again, so the chosen
  // mass has to be put back.
  ApplyMass();
}

void Body::FreezeRotation(bool isFrozen) {
  if (!Solid()) return;
  body_->SetFixedRotation(isFrozen);
  // Fixing or freeing the rotation also resets the mass from the density.
  ApplyMass();
}

void Body::SetScale(QVector2D scale) {
  if (std::exchange(scale_, scale) != scale) BuildShapes();
}

void Body::SetColliding(bool isColliding) {
  // Without colliding, the body loses its shapes but still moves; SetSimulated instead takes it
  // out of the simulation and leaves its shapes in place.
  if (std::exchange(isColliding_, isColliding) != isColliding) BuildShapes();
}

bool Body::IsColliding() const { return Solid() && isSimulated_ && hasShapes_; }

void Body::SetSimulated(bool isSimulated) {
  isSimulated_ = isSimulated;
  if (Solid()) body_->SetEnabled(isSimulated);
}

}  // namespace engine::physics2d
