/*
 * Builds the pieces from the table data and runs a round on them. Pieces raise events, and the
 * listeners set up in Build turn them into score, and the score into new agents through the
 * progress manager. PrepareGame zeroes the counters and places the first stage, StartGame lets
 * play run, and EndGame clears the pitch for the next PrepareGame. Extra balls come from a queue
 * that feeds itself by timer, and a goal by the last of them hands play back to the main ball.
 */
#include "games/ball/rules/pitch.h"

#include <QStringList>

#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"

namespace ball {
namespace {

using namespace engine::physics2d;

constexpr float LIGHTNING_TIME = 0.7f;
constexpr float EXTRA_BALL_GROW_TIME = 0.1f;

}  // namespace

// Members are initialised in the order the header declares them. The pools make their pieces right
// here, and these add their sprites and may use the table data and the world, so those members
// must stay declared before the pools. The progress manager keeps references into data_, which
// must therefore outlive it.
Pitch::Pitch(TableData data, ScoreValues scores, engine::Random& random, QObject* owner)
    : QObject(owner),
      data_(std::move(data)),
      scores_(scores),
      random_(random),
      world_(new engine::physics2d::World(this)),
      players_([this] { return new OpponentPlayer(*this, data_.playerData); }, 3),
      obstacles_(
          [this] { return new Obstacle(*this, AgentData{.agentType = AgentType::Obstacle}, data_.obstacleData); }, 6),
      spiders_([this] { return new Spider(*this, AgentData{.pathTime = data_.spiderData.pathTime}, data_.spiderData); },
               1),
      pickups_([this] { return new MoneyPickup(*this, data_.money.radius, data_.money.spawnAnimationTime); }, 1),
      progress_(*this, data_.stages, data_.spawnLocations) {
  world_->SetGravity(ToVector(data_.physics.gravity));
  world_->velocityIterations = data_.physics.velocityIterations;
  Build();
}

Pitch::~Pitch() {
  // The pieces go before the world and the tables they refer to.
  const QObjectList pieces = children();
  // A copy, because each delete takes the child out of the live list. The world is passed over
  // here and goes later, with the QObject base.
  for (QObject* child : pieces) {
    if (child != world_) delete child;
  }
}

// The order matters: light groups refer to bumpers and portals by index, so both lists must be
// full before the groups are read.
void Pitch::Build() {
  for (const WallData& wall : data_.walls) {
    edges_.push_back(new Edge(*this, wall.type, Chain{ToVectors(wall.points)}, {}, false));
  }
  for (const GoalData& goal : data_.goals) {
    edges_.push_back(new Edge(*this, goal.type, Polygon::Box(ToVector(goal.size)), ToVector(goal.centre), true));
  }
  for (const BumperPlace& place : data_.bumpers) {
    bumpers_.push_back(new Bumper(*this, place, data_.bumperData.at(engine::NameOf(place.type))));
  }
  for (const PortalPlace& place : data_.portals) portals_.push_back(new Portal(*this, place, data_.portalData));
  // Targets are set in a second pass because a portal may lead to one later in the list. An index
  // out of range leaves the portal without a target.
  for (std::size_t index = 0; index < portals_.size(); ++index) {
    const int target = data_.portals[index].target;
    if (target >= 0 && target < static_cast<int>(portals_.size())) portals_[index]->SetTarget(portals_[target]);
  }
  for (const FlipperPlace& place : data_.flippers) flippers_.push_back(new Flipper(*this, place, data_.flipperData));
  for (const AgentData& keeper : data_.keepers) keepers_.push_back(new Keeper(*this, keeper));
  mainBall_ = new Ball(*this, ToVector(data_.ball), true);
  collectibles_ = new CollectibleManager(*this, data_.stars, random_);
  std::vector<QVector2D> obstacleSpots;
  for (const SpawnLocation& location : data_.spawnLocations) obstacleSpots.push_back(ToVector(location.position));
  obstaclesController_ = new ObstaclesController(*this, std::move(obstacleSpots), random_, this);
  for (const LightGroupData& group : data_.lightGroups) {
    auto* controller = new LightController(*this, group);
    const QStringList target = group.target.split(':');
    // "bumper:2" gives index 2; a text without exactly one colon gives -1, and the group gets no
    // target.
    const int index = target.size() == 2 ? target[1].toInt() : -1;
    if (target[0] == "bumper" && index >= 0 && index < static_cast<int>(bumpers_.size())) {
      controller->SetTarget(bumpers_[index]);
    } else if (target[0] == "portal" && index >= 0 && index < static_cast<int>(portals_.size())) {
      controller->SetTarget(portals_[index]);
    }
    lightGroups_.push_back(controller);
  }
  for (Keeper* keeper : keepers_) keeper->Start();

  OnAgentHit.Listen(this, &Pitch::HandleAgentHit);
  OnCollected.Listen(this, [this](Star* star) {
    // The score is raised first, so that the stage is chosen from the new total.
    UpdateScore(scores_.collectibleScore, star->Position());
    collectibles_->CollectibleCollect(*star);
    progress_.GenerateStage(score);
    ++collectedCollectibleCount;
  });
  OnBumperHit.Listen(this, [this](QVector2D at) {
    UpdateScore(scores_.bumperScore, at);
    progress_.GenerateStage(score);
  });
  OnCanalPass.Listen(this, [this](QVector2D at) {
    UpdateScore(scores_.tunnelCanalPassScore, at);
    progress_.GenerateStage(score);
  });
  OnGoalAction.Listen(this, &Pitch::HandleGoal);
}

std::vector<Ball*> Pitch::Balls() const {
  // The main ball is listed even while extra balls are in play; extra balls already deleted have
  // become null and are left out.
  std::vector<Ball*> balls{mainBall_};
  for (const QPointer<Ball>& ball : boosterBalls_) {
    if (ball) balls.push_back(ball);
  }
  return balls;
}

std::vector<const Sprite*> Pitch::Sprites() const { return sprites_; }

void Pitch::Register(const Body* body, Collidable* collidable) { collidables_.insert(body, collidable); }

void Pitch::AddSprite(const Sprite* sprite) {
  sprites_.push_back(sprite);
  ++spritesVersion_;
}

void Pitch::RemoveSprite(const Sprite* sprite) {
  std::erase(sprites_, sprite);
  ++spritesVersion_;
}

void Pitch::PrepareGame() {
  opponentGoalCount = collectedCollectibleCount = allyGoalCount = shootCount = score = starRainCount = 0;
  // The score must be zero by now, as it selects the stage. EndGame has set the stage back to
  // none, so the first stage's agents are placed again.
  progress_.GenerateStage(score);
  ResetFurniture();
  state = GameState::Ready;
}

void Pitch::ResetFurniture() {
  for (Bumper* bumper : bumpers_) bumper->ResetBooster();
  for (Portal* portal : portals_) portal->ResetBooster();
}

void Pitch::StartGame() {
  state = GameState::Running;
  collectibles_->EnableSpawn(true);
}

void Pitch::FreezeGame() {
  if (state == GameState::End) return;
  state = GameState::Paused;
  OnFreezeGame.Raise();
}

void Pitch::ResumeGame() {
  if (state == GameState::End) return;
  state = GameState::Running;
  OnUnfreezeGame.Raise();
  collectibles_->EnableSpawn(true);
}

// Negative values are doubled too: with the default scores a doubled own goal takes away 100, and
// the total may fall below zero. Once the round has ended nothing is added or raised.
void Pitch::UpdateScore(int value, QVector2D position) {
  if (state == GameState::End) return;
  const bool isDoubled = IsDoubleScoreActive();
  if (isDoubled) value *= 2;
  score += value;
  OnScore.Raise(value, position, isDoubled);
}

void Pitch::HandleAgentHit(Agent* agent, Ball* ball) {
  const AgentType type = agent->Type();
  // Any agent that is neither the ally keeper nor an obstacle scores as a player.
  const int value = type == AgentType::AllyKeeper ? scores_.allyKeeperCollideScore
                    : type == AgentType::Obstacle ? scores_.obstacleCollideScore
                                                  : scores_.playerCollideScore;
  UpdateScore(value, ball->Position());
  progress_.GenerateStage(score);
  // An obstacle's location is released only after the stage is generated, so a stage reached by
  // this very hit still finds it in use.
  progress_.OnAgentHit(agent);
}

void Pitch::HandleGoal(EdgeType type, Ball* ball) {
  if (state == GameState::End || !ball) return;
  // The enemy's goal counts for every ball, the user's goal only for the main one: an extra ball
  // lost there costs nothing.
  const bool isAlly = type == EdgeType::EnemyGoal;
  if (isAlly) {
    UpdateScore(scores_.goalScore, ball->Position());
    OnEffect.Raise(Effect::Confetti, ball->Position());
    OnEffect.Raise(Effect::Goal, ball->Position());
    ++allyGoalCount;
    progress_.GenerateStage(score);
  } else if (type == EdgeType::PlayerGoal && ball->isMainBall) {
    UpdateScore(scores_.enemyGoalScore, ball->Position());
    OnEffect.Raise(Effect::OwnGoal, ball->Position());
    ++opponentGoalCount;
  }
  const bool counts = isAlly || (type == EdgeType::PlayerGoal && ball->isMainBall);

  if (isBoosterBallsActive) {
    std::erase_if(boosterBalls_, [ball](const QPointer<Ball>& each) { return !each || each == ball; });
    // While other extra balls are in play or still to come, a goal that counts is reported without
    // stopping play. Only the last ball gets past this point.
    if (!boosterBalls_.empty() || pendingBalls_ > 0) {
      if (counts) OnGoalCounted.Raise(isAlly, false);
      return;
    }
    isBoosterBallsActive = false;
    mainBall_->Show();
    mainBall_->ResetBall();
    AllyKeeper().ResetKeeper();
    // The last extra ball ended in a goal that does not count, so play stops without a goal being
    // reported.
    if (!counts) {
      OnPlayStopped.Raise();
      return;
    }
  }
  if (counts || ball->isMainBall) OnGoalCounted.Raise(isAlly, true);
}

void Pitch::SpawnSpider() { spiders_.Pull().Spawn(); }

void Pitch::EndGame() {
  // Raised before the state changes, so listeners still see the state the round was in, and a
  // score they add is still accepted. From the next line on, UpdateScore ignores everything the
  // cleanup may cause.
  OnGameEndAction.Raise();
  state = GameState::End;
  collectibles_->ReturnPoolActiveCollectibles();
  AllyKeeper().ResetKeeper();
  mainBall_->ResetBall();
  ResetFurniture();
  progress_.ResetProgress();
}

void Pitch::ApplyBooster(PaidBooster tier) {
  switch (tier) {
    case PaidBooster::Shield:
      return Shield();
    case PaidBooster::ExtraBalls:
      // A second use adds its balls to those in play and to those still coming.
      isBoosterBallsActive = true;
      // The index restarts only with an empty queue, so balls added midway carry on the
      // alternation between the two spots.
      if (pendingBalls_ == 0) spawnIndex_ = 0;
      pendingBalls_ += EXTRA_BALLS;
      // If a timer is already waiting, it works through the enlarged queue; a second chain would
      // halve the gaps.
      if (!spawning_.IsActive()) SpawnBoosterBall();
      return;
    case PaidBooster::DoubleScore:
      return;
  }
  engine::log::Error(engine::Format("Unknown booster tier {0}", static_cast<int>(tier)));
}

bool Pitch::IsPlayHeld() const { return state != GameState::Running || areBallsHeld_; }

void Pitch::HoldBalls(bool isHeld) {
  areBallsHeld_ = isHeld;
  for (Ball* ball : Balls()) isHeld ? ball->PauseBall() : ball->ResumeBall();
}

// One ball, then the next after a gap; while play is held the next one waits.
void Pitch::SpawnBoosterBall() {
  // Drops the handle of the timer that led here, so that ApplyBooster can start a new chain once
  // the queue has run out.
  spawning_ = {};
  if (pendingBalls_ <= 0 || data_.extraBallSpawns.size() < 2) {
    pendingBalls_ = 0;
    return;
  }
  if (IsPlayHeld()) {
    // Tries again with no delay and leaves the count alone, so no ball is lost to a pause.
    spawning_ = engine::DelayedGameCall(this, 0, [this] { SpawnBoosterBall(); });
    return;
  }
  --pendingBalls_;
  // The spots take turns, 0, 1, 0, 1, so eight balls make four at each.
  const QVector2D at = ToVector(data_.extraBallSpawns[spawnIndex_++ % 2 == 1 ? 1 : 0]);
  auto* ball = new Ball(*this, at, false);
  ball->SetUniformScale(0);
  ball->SetForBoosterBall();
  boosterBalls_.push_back(ball);
  OnEffect.Raise(Effect::StarSpawn, at);
  // The tween belongs to the ball, so it cannot outlive the ball it captures. OutBack carries the
  // scale a little past its final value before it settles.
  engine::tween::Value(ball, 0, mainBall_->DefaulScale(), EXTRA_BALL_GROW_TIME, [ball](float scale) {
    ball->SetUniformScale(scale);
  }).Ease(QEasingCurve::OutBack);
  // The first ball comes at once, so eight balls need seven gaps, 0.525 s without a pause.
  if (pendingBalls_ > 0) spawning_ = engine::DelayedGameCall(this, EXTRA_BALL_GAP, [this] { SpawnBoosterBall(); });
}

void Pitch::Shield() {
  // The list is fixed when the shield is used: a piece that goes to sleep later is not woken. The
  // pointers turn null if a piece is deleted during the delays.
  std::vector<QPointer<Booster>> sleeping;
  for (Portal* portal : portals_) {
    if (!portal->IsActive()) sleeping.push_back(portal);
  }
  for (Bumper* bumper : bumpers_) {
    if (!bumper->IsActive()) sleeping.push_back(bumper);
  }
  // The big shield bursts where its flight ends, and only then sends its lightning.
  OnEffect.Raise(Effect::ShieldBooster, {0, 0});
  engine::DelayedCall(this, SHIELD_RISE_TIME, [this, sleeping] {
    for (const QPointer<Booster>& booster : sleeping) {
      if (booster) OnLightning.Raise(booster->Position());
    }
    engine::DelayedCall(this, LIGHTNING_TIME, [this, sleeping] {
      for (const QPointer<Booster>& booster : sleeping) {
        // About 1.6 s have passed since the list was made (0.9 + 0.7), so a piece may have come
        // back by itself and is then left alone.
        if (!booster || booster->IsActive()) continue;
        if (auto* portal = dynamic_cast<Portal*>(booster.data())) {
          portal->EnablePortal(true);
        } else {
          booster->SpawnBooster();
        }
        OnEffect.Raise(Effect::SmallShield, booster->Position());
      }
    });
  });
}

// Counts overlapping uses: on, on, off is still doubled. The floor at zero keeps a surplus off
// from cancelling the next on.
void Pitch::SetDoubleScore(bool isOn) { doubleScoreUses_ = std::max(0, doubleScoreUses_ + (isOn ? 1 : -1)); }

void Pitch::ChangeOrderOfFlippers(int order) {
  for (Flipper* flipper : flippers_) flipper->sprite.order = order;
}

void Pitch::OnTouch(TouchArea area, int fingerId) {
  for (Flipper* flipper : flippers_) flipper->OnScreenTouch(area, fingerId);
}

void Pitch::OnReleased(int fingerId) {
  for (Flipper* flipper : flippers_) flipper->OnReleased(fingerId);
}

bool Pitch::IsOpenSpace(QVector2D centre, float radius) const { return world_->OverlapCircle(centre, radius).empty(); }

}  // namespace ball
