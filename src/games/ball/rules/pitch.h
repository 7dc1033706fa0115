#pragma once

#include <QHash>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "games/ball/rules/agents.h"
#include "games/ball/rules/ball.h"
#include "games/ball/rules/furniture.h"
#include "games/ball/rules/lamps.h"
#include "games/ball/rules/money_pickup.h"
#include "games/ball/rules/pool.h"
#include "games/ball/rules/stages.h"
#include "games/ball/rules/stars.h"

namespace ball {

enum class GameState { Ready = 0, Generating = 1, Running = 2, Paused = 3, End = 4 };

// The paid boosters, by tier.
enum class PaidBooster { Shield = 1, ExtraBalls = 2, DoubleScore = 3 };

// What happened at a point of the pitch, for the sound, the picture and the haptics.
enum class Effect {
  WallHit,
  GoalExplosion,
  OwnGoalLine,
  BumperHit,
  TriangleHit,
  PadPress,
  PadLaunch,
  PortalIn,
  PortalOut,
  FlipperHit,
  FlipperHitUp,
  KeeperHit,
  KeeperSave,
  PlayerHit,
  ObstacleHit,
  SpiderHit,
  SpiderSpawn,
  SpiderLeave,
  PlayerSpawn,
  StarSpawn,
  StarCollect,
  BallDiseapper,
  RollStart,
  RollStop,
  Confetti,
  Goal,
  OwnGoal,
  RainStart,
  MoneyCollect,
  IceBreak,
  Lightning,
  BigLightingExplosion,
  SmallShield,
  ShieldBooster,
  TunnelConfetti,
  FlipperTap,
  Shot,
  Start,
};

// The eight score values of the game's descriptor.
struct ScoreValues {
  int collectibleScore = 10;
  int playerCollideScore = 20;
  int allyKeeperCollideScore = 5;
  int bumperScore = 10;
  int tunnelCanalPassScore = 50;
  int obstacleCollideScore = 25;
  int goalScore = 150;
  int enemyGoalScore = -50;

  void Describe(auto& field) {
    field("collectibleScore", collectibleScore)("playerCollideScore", playerCollideScore);
    field("allyKeeperCollideScore", allyKeeperCollideScore)("bumperScore", bumperScore);
    field("tunnelCanalPassScore", tunnelCanalPassScore)("obstacleCollideScore", obstacleCollideScore);
    field("goalScore", goalScore)("enemyGoalScore", enemyGoalScore);
  }
};

// The pitch and the rules of a round: everything that is not the clock, the screen or the platform.
class Pitch : public QObject {
 public:
  static constexpr int EXTRA_BALLS = 8;
  // The big shield's flight, after which its lightning goes out.
  static constexpr float SHIELD_RISE_TIME = 0.9f;
  static constexpr float EXTRA_BALL_GAP = 0.075f;

  Pitch(TableData data, ScoreValues scores, engine::Random& random, QObject* owner);
  ~Pitch() override;

  const TableData& Data() const { return data_; }
  const ScoreValues& Scores() const { return scores_; }
  engine::physics2d::World& World() { return *world_; }
  engine::Random& Random() { return random_; }

  Ball& MainBall() { return *mainBall_; }
  std::vector<Ball*> Balls() const;
  const std::vector<QPointer<Ball>>& BoosterBalls() const { return boosterBalls_; }
  Keeper& AllyKeeper() { return *keepers_.at(0); }
  Keeper& EnemyKeeper() { return *keepers_.at(1); }
  const std::vector<Flipper*>& Flippers() const { return flippers_; }
  const std::vector<Bumper*>& Bumpers() const { return bumpers_; }
  const std::vector<Portal*>& Portals() const { return portals_; }
  const std::vector<LightController*>& LightGroups() const { return lightGroups_; }
  CollectibleManager& Collectibles() { return *collectibles_; }
  ProgressManager& Progress() { return progress_; }
  ObstaclesController& ObstacleSpawner() { return *obstaclesController_; }
  Pool<OpponentPlayer>& Players() { return players_; }
  Pool<Obstacle>& Obstacles() { return obstacles_; }
  Pool<Spider>& Spiders() { return spiders_; }
  Pool<MoneyPickup>& Pickups() { return pickups_; }
  // Every sprite, in a stable order; it grows while extra balls are made.
  std::vector<const Sprite*> Sprites() const;
  int SpritesVersion() const { return spritesVersion_; }

  Collidable* CollidableOf(const engine::physics2d::Body* body) const { return collidables_.value(body); }
  void Register(const engine::physics2d::Body* body, Collidable* collidable);
  void Unregister(const engine::physics2d::Body* body) { collidables_.remove(body); }
  void AddSprite(const Sprite* sprite);
  void RemoveSprite(const Sprite* sprite);

  // The round.
  void PrepareGame();
  void StartGame();
  void FreezeGame();
  void ResumeGame();
  void UpdateScore(int value, QVector2D position);
  void SpawnSpider();
  void EndGame();
  // A use of a paid booster, applied only after it was charged.
  void ApplyBooster(PaidBooster tier);
  void SetDoubleScore(bool isOn);
  // The pause panel and the revive offer: every ball stands still, and no extra ball comes meanwhile.
  void HoldBalls(bool isHeld);
  bool IsPlayHeld() const;
  int PendingBalls() const { return pendingBalls_; }
  // While the tutorial holds the flippers above its overlay.
  void ChangeOrderOfFlippers(int order);
  // A tap on a half of the screen, and its end; -1 ends them all.
  void OnTouch(TouchArea area, int fingerId);
  void OnReleased(int fingerId);
  bool IsOpenSpace(QVector2D centre, float radius) const;

  GameState state = GameState::Ready;
  int score = 0;
  int allyGoalCount = 0;
  int opponentGoalCount = 0;
  int collectedCollectibleCount = 0;
  int starRainCount = 0;
  int shootCount = 0;
  bool isBoosterBallsActive = false;
  bool IsDoubleScoreActive() const { return doubleScoreUses_ > 0; }

  engine::Event<EdgeType, Ball*> OnGoalAction;
  engine::Event<Effect, QVector2D> OnEffect;
  // The value added, where, and whether it was doubled.
  engine::Event<int, QVector2D, bool> OnScore;
  // After a goal was counted: the side, and whether play stops for a new shot.
  engine::Event<bool, bool> OnGoalCounted;
  // Play stops for a new shot after a goal that counted nothing: the last extra ball went into the user's goal.
  engine::Event<> OnPlayStopped;
  engine::Event<> OnFreezeGame;
  engine::Event<> OnUnfreezeGame;
  engine::Event<> OnGameEndAction;
  engine::Event<> OnRainStartAction;
  // The main ball is back at its start, and the game is not paused: the shot is aimed again.
  engine::Event<> OnBallReturned;
  engine::Event<Agent*, Ball*> OnAgentHit;
  engine::Event<Star*> OnCollected;
  engine::Event<QVector2D> OnBumperHit;
  engine::Event<QVector2D> OnCanalPass;
  engine::Event<MoneyPickup*> OnMoneyCollected;
  // A lightning bolt from the shield towards a piece that it brings back.
  engine::Event<QVector2D> OnLightning;
  // Nothing in the round listens to these.
  engine::Event<> OnKeeperSaveBall;
  engine::Event<float> OnKeeperMove;
  engine::Event<> OnObstacleCollision;

 private:
  void Build();
  void HandleAgentHit(Agent* agent, Ball* ball);
  void HandleGoal(EdgeType type, Ball* ball);
  void ResetFurniture();
  void SpawnBoosterBall();
  void Shield();

  const TableData data_;
  const ScoreValues scores_;
  engine::Random& random_;
  QPointer<engine::physics2d::World> world_;
  QHash<const engine::physics2d::Body*, Collidable*> collidables_;
  std::vector<const Sprite*> sprites_;
  int spritesVersion_ = 0;

  Ball* mainBall_ = nullptr;
  std::vector<QPointer<Ball>> boosterBalls_;
  std::vector<Keeper*> keepers_;
  std::vector<Flipper*> flippers_;
  std::vector<Bumper*> bumpers_;
  std::vector<Portal*> portals_;
  std::vector<LightController*> lightGroups_;
  std::vector<Edge*> edges_;
  CollectibleManager* collectibles_ = nullptr;
  Pool<OpponentPlayer> players_;
  Pool<Obstacle> obstacles_;
  Pool<Spider> spiders_;
  Pool<MoneyPickup> pickups_;
  ProgressManager progress_;
  ObstaclesController* obstaclesController_ = nullptr;
  int doubleScoreUses_ = 0;
  engine::Tween spawning_;
  int pendingBalls_ = 0;
  int spawnIndex_ = 0;
  bool areBallsHeld_ = false;
};

}  // namespace ball
