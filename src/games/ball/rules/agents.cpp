/*
 * Moves the figures on the pitch with tweens and decides what happens when a ball touches them.
 * Their bodies are kinematic, so a figure goes where its tweens place it and is not pushed by the
 * ball. Ball::OnContact calls OnCollision, which raises pitch events and may steer the ball in
 * return. Players, obstacles and spiders come from pools: Spawn grows them from nothing and
 * ReturnToPool hides them, and tweens left from an earlier use must be killed before a figure is
 * used again.
 */
#include "games/ball/rules/agents.h"

#include "engine/tween/tweens.h"
#include "games/ball/rules/pitch.h"

namespace ball {
namespace {

using namespace engine::physics2d;

// For a unit normal, a y above 0.6 means the normal lies within about 53 degrees of straight up.
constexpr float CHIP_SHOT_NORMAL = 0.6f;
constexpr float THROW_REACH = 35;
constexpr float REPATH_TIME = 0.3f;
constexpr float SPIDER_GROW_DELAY = 0.35f;
constexpr float SPIDER_CHECK_SHIFT = 0.4f;

std::vector<QPointF> ToPoints(const std::vector<QVector2D>& vectors) {
  std::vector<QPointF> points;
  for (const QVector2D vector : vectors) points.push_back(vector.toPointF());
  return points;
}

Shape ShapeOf(const AgentData& data) { return Circle{data.radius}; }

}  // namespace

Agent::Agent(Pitch& pitch, const QString& kind, const AgentData& data) : Piece(pitch, kind), data_(data) {
  sprite.order = 3;
  sprite.variant = static_cast<int>(data.agentType);
  pathPositions_ = ToVectors(data.pathPositions);
  // Hidden figures, such as pooled ones, ignore the freeze. Only the idle tween is paused here; a
  // return run or a throw is not touched.
  pitch.OnFreezeGame.Listen(this, [this] {
    if (IsShown()) FreezeAgent();
  });
  pitch.OnUnfreezeGame.Listen(this, [this] {
    if (IsShown()) UnfreezeAgent();
  });
}

void Agent::OnCollision(Ball& ball, QVector2D, const std::optional<ContactPoint>&) {
  pitch_.OnAgentHit.Raise(this, &ball);
}

// Starting again from the base scale keeps quick hits from adding up: with a base of 1 and a bump
// of 0.2 the tween runs from 1 to 1.2 however often it is restarted. Its completion also sets
// isCollidable_, which OpponentPlayer cleared when it was hit, so killing the tween early leaves
// that flag as it was.
void Agent::Bump() {
  bumpTween_.Kill();
  SetScale(baseScale_);
  const float from = baseScale_.x();
  bumpTween_ = Tween(from, from + data_.playerBumpValue, data_.playerBumpTime, [this](float scale) {
                 SetUniformScale(scale);
               }).Ease(ToCurve(data_.playerBumpCurve));
  bumpTween_.OnComplete(this, [this] { isCollidable_ = true; });
}

// The closure shares ownership of the path, which therefore lives as long as the tween. The angle
// is read anew at each update, so a separate rotation tween can run at the same time. Callers may
// replace the linear easing, as ShootAnimation does.
engine::Tween Agent::MoveAlong(std::vector<QVector2D> points, bool isCurved, float seconds) {
  const auto path = std::make_shared<engine::Path>(
      ToPoints(points), isCurved ? engine::Path::Shape::CatmullRom : engine::Path::Shape::Linear);
  return Tween(0, 1, seconds, [this, path](float t) { SteerTo(QVector2D(path->At(t)), sprite.angle); })
      .Ease(QEasingCurve::Linear);
}

engine::Tween Agent::MoveTo(QVector2D to, float seconds) { return MoveAlong({Position(), to}, false, seconds); }

engine::Tween Agent::IdleMovement(const std::vector<QVector2D>& points, float pathTime, engine::LoopType loopType,
                                  bool isCurved) {
  if (points.empty()) return {};
  Place(points.front(), sprite.angle);
  // -1 means the figure's own path time; any other value is added to it. With a path time of 4,
  // passing -1 gives 4 seconds a lap and passing 1 gives 5.
  const float seconds = pathTime == -1 ? data_.pathTime : data_.pathTime + pathTime;
  return MoveAlong(points, isCurved, seconds).Loops(engine::Tween::FOREVER, loopType);
}

engine::Tween Agent::IdleMovement(QVector2D from, QVector2D to) {
  Place(from, sprite.angle);
  return MoveAlong({from, to}, false, data_.pathTime).Loops(engine::Tween::FOREVER, engine::LoopType::Yoyo);
}

Keeper::Keeper(Pitch& pitch, const AgentData& data) : Agent(pitch, "keeper", data) {
  dots_ = ToVectors(data.dots);
  // Starts at the first path point, or else the first dot, or else the origin.
  Place(!pathPositions_.empty() ? pathPositions_.front() : dots_.empty() ? QVector2D() : dots_.front());
  MakeBody({.motion = Motion::Kinematic, .shapes = {ShapeOf(data)}, .bounciness = 0.3f, .tag = "Player"});
  pitch.OnGoalAction.Listen(this, [this] { OnGoal(); });
}

// The position held at this moment becomes the base that MoveOnCircle and MoveHorizontal measure
// from, so the keeper must already stand in its place. An enemy keeper without the circular idle
// stays still.
void Keeper::Start() {
  baseLocalPosition_ = Position();
  idleTween_.Kill();
  goBackTween_.Kill();
  if (Type() != AgentType::EnemyKeeper) {
    IdleForBallStart();
  } else if (data_.isCircularIdleActive) {
    CircularIdleMovement();
  }
}

void Keeper::IdleForBallStart() {
  idleTween_.Kill();
  // Only the first two path points are used; with fewer the keeper stands still.
  if (pathPositions_.size() >= 2) idleTween_ = IdleMovement(pathPositions_[0], pathPositions_[1]);
}

void Keeper::CircularIdleMovement() {
  idleTween_.Kill();
  if (dots_.empty()) return;
  idleTween_ = MoveAlong(dots_, true, data_.pathTime).Loops(engine::Tween::FOREVER, engine::LoopType::Yoyo);
}

void Keeper::ShootAnimation(QVector2D ballPosition, std::function<void()> animationEnd) {
  idleTween_.Kill();
  goBackTween_.Kill();
  SetColliding(false);
  isRunningUp_ = true;
  shootTween_ = MoveTo(ballPosition, data_.shootTime).Ease(QEasingCurve::OutCubic);
  engine::DelayedCall(this, data_.shootTime * 0.5f, [this, animationEnd = std::move(animationEnd)] {
    isRunningUp_ = false;
    animationEnd();
    // Half of the run is still left; unless it is killed, it would fight the return tween over the
    // position.
    shootTween_.Kill();
    const QVector2D home = dots_.empty() ? Position() : dots_.front();
    goBackTween_ = MoveTo(home, data_.returnBasePosTime).Ease(QEasingCurve::OutCubic);
    // Home is the first dot, where the circular idle begins, so the keeper passes into it without
    // a jump.
    goBackTween_.OnComplete(this, [this] {
      CircularIdleMovement();
      SetColliding(true);
    });
  });
}

void Keeper::OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) {
  Agent::OnCollision(ball, direction, contact);
  pitch_.OnEffect.Raise(Effect::KeeperHit, ball.Position());
  // A contact is present only for solid hits. With a normal of (0.6, 0.8) the ball came onto the
  // keeper's upper side and is chipped; with (0.8, 0.6) it just bounces, as the comparison is
  // strict.
  if (Type() == AgentType::AllyKeeper && contact && contact->normal.y() > CHIP_SHOT_NORMAL) {
    // Leans the chip towards the middle: a contact at x = 2 gives the direction (-0.1, 0.5).
    const float x = contact->point.x() >= 0 ? -0.1f : 0.1f;
    ball.ChipShot(data_.pushForce, data_.pushDelay, data_.scaleUpValue, data_.scaleUpTime, data_.scaleDownTime,
                  data_.colliderDelay, {x, 0.5f});
    pitch_.OnEffect.Raise(Effect::KeeperSave, ball.Position());
    pitch_.OnKeeperSaveBall.Raise();
  }
  Bump();
  if (data_.canSpeedBall) ball.SpeedUpForTime(data_.speedAmount);
}

void Keeper::ResetKeeper() {
  if (Type() != AgentType::AllyKeeper) return;
  goBackTween_.Kill();
  idleTween_.Kill();
  shootTween_.Kill();
  const QVector2D home = dots_.empty() ? Position() : dots_.front();
  goBackTween_ = MoveTo(home, data_.returnBasePosTime).Ease(QEasingCurve::OutBack);
  goBackTween_.OnComplete(this, [this] {
    // ShootAnimation turned collisions off, and the return tween that would have turned them on
    // again may have been killed above, so this one has to do it.
    SetColliding(true);
    IdleForBallStart();
  });
}

void Keeper::OnGoal() {
  // While booster balls are in play the main ball is hidden instead of sent home, and the keeper
  // carries on as it was.
  if (!pitch_.isBoosterBallsActive) ResetKeeper();
}

void Keeper::MoveOnCircle(float x) {
  // At x = 0 with a radius of 1 the cosine term and the -1 cancel, which leaves the keeper at its
  // base height.
  Move({x, baseLocalPosition_.y() + std::cos(x) * data_.circlerMovementRadius - 1});
}

void Keeper::MoveInCircle(QVector2D delta) {
  QVector2D point = Position() + delta;
  // The radius is measured from the origin: with a limit of 5, (6, 8) becomes (3, 4). The lower
  // limit on y is applied afterwards and so wins over the radius.
  if (point.length() > data_.boundryRadius) point = point.normalized() * data_.boundryRadius;
  point.setY(std::max(point.y(), data_.yLimit));
  Move(point);
}

void Keeper::MoveHorizontal(float dx) {
  const QVector2D to(Position().x() + dx, Position().y());
  // A step that would go too far is dropped whole, not shortened: with a limit of 2, a keeper 1.9
  // from its base ignores a dx of 0.3 outwards and raises no event.
  if ((to - baseLocalPosition_).length() > data_.maxMovementDistance) return;
  Move(to);
  pitch_.OnKeeperMove.Raise(to.x() * data_.playerRotationMultiplier);
}

OpponentPlayer::OpponentPlayer(Pitch& pitch, const AgentData& data) : Agent(pitch, "player", data) {
  sprite.isShown = false;
  MakeBody({.motion = Motion::Kinematic, .shapes = {ShapeOf(data)}, .bounciness = 0.3f, .tag = "Player"});
}

// Tweens from an earlier use are killed first. The player is placed before the effect is raised,
// so the effect appears at the new position, and it collides only once fully grown. With an empty
// path it grows where it already stands.
void OpponentPlayer::Spawn(const AgentSettings& settings) {
  engine::tween::KillAll(this);
  SetColliding(false);
  SetUniformScale(0);
  pathPositions_ = ToVectors(settings.pathPositions);
  if (!pathPositions_.empty()) Place(pathPositions_.front());
  SetShown(true);
  pitch_.OnEffect.Raise(Effect::PlayerSpawn, Position());
  ScaleTo(baseScale_, data_.playerScaleUpTime).Ease(QEasingCurve::OutBack).OnComplete(this, [this] {
    SetColliding(true);
    StartIdle(engine::LoopType::Yoyo, -1);
  });
}

void OpponentPlayer::StartIdle(engine::LoopType loopType, float pathTime) {
  idleTween_.Kill();
  idleTween_ = IdleMovement(pathPositions_, pathTime, loopType, false);
}

void OpponentPlayer::ChangeBehaviour(const AgentSettings& settings) {
  idleTween_.Kill();
  goBackTween_.Kill();
  pathPositions_ = ToVectors(settings.pathPositions);
  if (pathPositions_.empty()) return;
  // IdleMovement jumps straight to the first point, so the player first glides there in 0.3 s. The
  // new loop then takes one second longer than the figure's own path time. An empty path leaves
  // the player standing, since its old idle is already killed.
  goBackTween_ = MoveTo(pathPositions_.front(), REPATH_TIME);
  goBackTween_.OnComplete(this, [this] { StartIdle(engine::LoopType::Restart, 1); });
}

void OpponentPlayer::OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) {
  // Lets one hit through and ignores the rest until the bump ends and sets the flag again.
  if (!std::exchange(isCollidable_, false)) return;
  Agent::OnCollision(ball, direction, contact);
  pitch_.OnEffect.Raise(Effect::PlayerHit, ball.Position());
  // The later push adds to the ball's velocity, so the old velocity is cleared first; otherwise
  // the ball would keep part of its incoming motion.
  ball.ResetVelocity();
  ball.Bump(data_.ballScaleUpValue, data_.ballScaleUpTime, data_.ballScaleDownTime);
  ball.PushAfterSeconds(direction, data_.pushForce, data_.pushDelay);
  Bump();
}

void OpponentPlayer::ResetAgent() {
  Agent::ResetAgent();
  ReturnToPool();
}

void OpponentPlayer::ReturnToPool() {
  // When the pool does not accept the return, nothing else changes. Otherwise the tweens must be
  // killed, because a growth tween that finished later would switch on collisions and start the
  // idle on a hidden player.
  if (!pitch_.Players().Return(*this)) return;
  engine::tween::KillAll(this);
  SetShown(false);
  SetScale(baseScale_);
}

// The agent data is copied by the base class, but obstacleData is kept by reference and must
// outlive the obstacle.
Obstacle::Obstacle(Pitch& pitch, const AgentData& data, const ObstacleData& obstacleData)
    : Agent(pitch, "obstacle", data), obstacleData_(obstacleData) {
  sprite.isShown = false;
  MakeBody({.motion = Motion::Kinematic, .shapes = {Polygon::Box(ToVector(obstacleData.size))}, .tag = "Player"});
}

void Obstacle::Spawn() {
  SetColliding(false);
  SetUniformScale(0);
  SetShown(true);
  ScaleTo(baseScale_, obstacleData_.spawnTime).Ease(QEasingCurve::OutBack).OnComplete(this, [this] {
    SetColliding(true);
  });
}

void Obstacle::OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) {
  // A thrown obstacle has its collisions off, so a second hit cannot start another throw.
  if (!IsColliding()) return;
  Agent::OnCollision(ball, direction, contact);
  pitch_.OnEffect.Raise(Effect::ObstacleHit, ball.Position());
  ThrowOut(direction);
  pitch_.OnObstacleCollision.Raise();
}

void Obstacle::ThrowOut(QVector2D direction) {
  SetColliding(false);
  // One loop turns 270 degrees in 0.2 s and Incremental carries on from there; fmod wraps the sum,
  // so 400 becomes 40.
  rotateTween_ =
      Tween(0, 270, 0.2f, [this, start = sprite.angle](float angle) { sprite.angle = std::fmod(start + angle, 360.f); })
          .Ease(QEasingCurve::Linear)
          .Loops(engine::Tween::FOREVER, engine::LoopType::Incremental);
  const QVector2D from = Position();
  // The direction points from the contact to the ball's centre, so subtracting it sends the
  // obstacle away from the ball. It is not normalised: a length of 0.5 gives a throw of 17.5,
  // which at a sinkSpeed of 10 takes 1.75 s. The floor of 0.1 on the speed prevents a division by
  // zero.
  const QVector2D to = from - THROW_REACH * direction;
  const float seconds = (to - from).length() / std::max(obstacleData_.sinkSpeed, 0.1f);
  throwTween_ = Tween(0, 1, seconds, [this, from, to](float t) {
                  Place(from + (to - from) * t, sprite.angle);
                }).Ease(QEasingCurve::Linear);
  throwTween_.OnComplete(this, [this] {
    // The spin loops forever and has to be ended by hand.
    rotateTween_.Kill();
    ReturnToPool();
  });
}

void Obstacle::ResetObstacle() {
  SetScale(baseScale_);
  sprite.angle = 0;
  SetColliding(true);
}

void Obstacle::ResetAgent() {
  Agent::ResetAgent();
  ReturnToPool();
}

void Obstacle::ReturnToPool() {
  if (!pitch_.Obstacles().Return(*this)) return;
  // Killed before the reset, so that no running spin or growth can overwrite the restored angle
  // and scale.
  engine::tween::KillAll(this);
  ResetObstacle();
  SetShown(false);
}

Spider::Spider(Pitch& pitch, const AgentData& data, const SpiderData& spiderData)
    : Agent(pitch, "spider", data), spiderData_(spiderData) {
  sprite.isShown = false;
  MakeBody({.motion = Motion::Kinematic, .shapes = {Circle{spiderData.radius}}, .bounciness = 0.3f});
}

void Spider::Spawn() {
  engine::tween::KillAll(this);
  isLeaving_ = false;
  pitch_.OnEffect.Raise(Effect::SpiderSpawn, ToVector(spiderData_.spawnPosition));
  ClearCollectibles();
  SetUniformScale(0);
  Place(ToVector(spiderData_.spawnPosition));
  SetShown(true);
  engine::DelayedCall(this, SPIDER_GROW_DELAY, [this] {
    ScaleTo(baseScale_, spiderData_.scaleUpTime).Ease(QEasingCurve::OutBack).OnComplete(this, [this] {
      pathPositions_ = ToVectors(spiderData_.pathPositions);
      idleTween_ = IdleMovement(pathPositions_, -1, engine::LoopType::Restart, true);
      RandomRotate();
    });
  });
  // Counted from the spawn, growth included: with a totalTime of 10 and a scaleUpTime of 0.65, the
  // 0.35 s delay leaves about 9 s on the path.
  engine::DelayedCall(this, spiderData_.totalTime, [this] { ReturnToPool(); });
}

// Empties the spawn spot, using a box whose centre lies 0.4 to the right of it. Bodies that are
// neither stars nor obstacles are left alone, as is a body with no collidable, since dynamic_cast
// of null yields null. An obstacle is taken out of the progress before it goes back to its pool,
// and no hit is raised for it.
void Spider::ClearCollectibles() {
  const QVector2D centre = ToVector(spiderData_.spawnPosition) + QVector2D(SPIDER_CHECK_SHIFT, 0);
  for (engine::physics2d::Body* body : pitch_.World().OverlapBox(centre, ToVector(spiderData_.collisionCheckSize))) {
    Collidable* found = pitch_.CollidableOf(body);
    if (auto* star = dynamic_cast<Star*>(found)) {
      star->RemoveCollectible();
    } else if (auto* obstacle = dynamic_cast<Obstacle*>(found)) {
      pitch_.Progress().Forget(obstacle);
      obstacle->ReturnToPool();
    }
  }
}

void Spider::RandomRotate() {
  // Changes only the angle and keeps the current position, while the idle tween does the reverse,
  // so the two can run together.
  rotateTween_ =
      Tween(0, spiderData_.rotateForce, spiderData_.rotateTime, [this](float angle) { SteerTo(Position(), angle); })
          .Ease(ToCurve(spiderData_.rotateCurve))
          .Loops(engine::Tween::FOREVER);
}

void Spider::ReturnToPool() {
  // The timer and an outside call may both ask the spider to leave; only the first takes effect
  // until Spawn clears the flag. The pool gets the spider back after the shrink, so it cannot be
  // reused while still visible.
  if (std::exchange(isLeaving_, true)) return;
  pitch_.OnEffect.Raise(Effect::SpiderLeave, ToVector(spiderData_.pathEndPosition));
  ScaleTo({0, 0}, spiderData_.scaleDownTime).Ease(QEasingCurve::InBack).OnComplete(this, [this] {
    rotateTween_.Kill();
    idleTween_.Kill();
    if (!pitch_.Spiders().Return(*this)) return;
    SetShown(false);
    sprite.angle = 0;
  });
}

// Does not call Agent::OnCollision, so touching a spider raises no OnAgentHit.
void Spider::OnCollision(Ball& ball, QVector2D, const std::optional<ContactPoint>&) {
  pitch_.OnEffect.Raise(Effect::SpiderHit, ball.Position());
}

}  // namespace ball
