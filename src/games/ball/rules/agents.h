#pragma once

#include "engine/tween/curve.h"
#include "games/ball/rules/piece.h"
#include "games/ball/rules/table.h"

namespace ball {

// A figure on the pitch that follows a path and answers the ball.
class Agent : public Piece {
 public:
  Agent(Pitch& pitch, const QString& kind, const AgentData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  virtual void ResetAgent() { isCollidable_ = true; }
  AgentType Type() const { return data_.agentType; }
  const AgentData& Data() const { return data_; }

  void FreezeAgent() { idleTween_.Pause(); }
  void UnfreezeAgent() { idleTween_.Resume(); }

 protected:
  void Bump();
  // Through all the points, endlessly.
  engine::Tween IdleMovement(const std::vector<QVector2D>& points, float pathTime, engine::LoopType loopType,
                             bool isCurved);
  engine::Tween IdleMovement(QVector2D from, QVector2D to);
  engine::Tween MoveAlong(std::vector<QVector2D> points, bool isCurved, float seconds);
  engine::Tween MoveTo(QVector2D to, float seconds);

  const AgentData data_;  // its own copy: the obstacles and the spider get theirs made on the spot
  std::vector<QVector2D> pathPositions_;
  QVector2D baseScale_{1, 1};
  bool isCollidable_ = true;
  engine::Tween idleTween_;
  engine::Tween bumpTween_;
};

class Keeper : public Agent {
 public:
  Keeper(Pitch& pitch, const AgentData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void Start();
  // The keeper runs to the ball and calls back halfway.
  void ShootAnimation(QVector2D ballPosition, std::function<void()> animationEnd);
  void ResetKeeper();
  void OnGoal();
  // Moves for a keeper steered by dragging; the round does not use them. Its parent sits at the origin, so its local
  // and world positions agree.
  void MoveForStretch(QVector2D position) { Place(position); }
  void Move(QVector2D position) { Place(position); }
  void MoveOnCircle(float x);
  void MoveInCircle(QVector2D delta);
  void MoveHorizontal(float dx);

  bool IsRunningUp() const { return isRunningUp_; }

 private:
  void IdleForBallStart();
  void CircularIdleMovement();

  std::vector<QVector2D> dots_;
  QVector2D baseLocalPosition_;
  engine::Tween goBackTween_;
  engine::Tween shootTween_;
  bool isRunningUp_ = false;
};

class OpponentPlayer : public Agent {
 public:
  OpponentPlayer(Pitch& pitch, const AgentData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void ResetAgent() override;
  void Spawn(const AgentSettings& settings);
  void ChangeBehaviour(const AgentSettings& settings);
  void ReturnToPool();

 private:
  void StartIdle(engine::LoopType loopType, float pathTime);

  engine::Tween goBackTween_;
};

class Obstacle : public Agent {
 public:
  Obstacle(Pitch& pitch, const AgentData& data, const ObstacleData& obstacleData);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void ResetAgent() override;
  void Spawn();
  void ReturnToPool();

 private:
  void ResetObstacle();
  void ThrowOut(QVector2D direction);

  const ObstacleData& obstacleData_;
  engine::Tween rotateTween_;
  engine::Tween throwTween_;
};

class Spider : public Agent {
 public:
  Spider(Pitch& pitch, const AgentData& data, const SpiderData& spiderData);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void Spawn();
  void ReturnToPool();

 private:
  void ClearCollectibles();
  void RandomRotate();

  const SpiderData& spiderData_;
  engine::Tween rotateTween_;
  bool isLeaving_ = false;
};

}  // namespace ball
