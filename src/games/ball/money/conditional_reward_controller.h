#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace ball {

class GameManager;
class MoneyPickup;

// Puts the money pickup on the pitch now and then, outside tournaments, and pays it when a ball hits it.
class ConditionalRewardController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isActive)

 public:
  void Initialize(GameManager* gameManager);
  void EnableRewardRoutine();
  // A lifetime of 0 is the remote configuration's.
  MoneyPickup* Spawn(QVector2D position, float lifetime);

 protected:
  void OnDisabled() override;

 private:
  engine::Routine Start();
  engine::Routine SpawnRoutine();
  engine::Routine Collect(QVector2D position);
  void SwitchOff();

  QPointer<GameManager> gameManager_;
  engine::Random random_;
  engine::Routine routine_;
  bool isStopped_ = false;
};

}  // namespace ball
