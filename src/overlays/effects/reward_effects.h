#pragma once

#include "engine/scene/component.h"
#include "overlays/effects/reward_effect_request.h"

namespace overlays {

// The base of the reward animations. Its template's timeline sets every part's start state itself, so that one object
// can play again and again.
class IRewardEffect : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(RewardEffectBase)
  SHOWN(QString, balance)
  AUTHORED(QObject*, timeline)
  AUTHORED(QString, sound)

 public:
  // Ends when the effect has run the request's onEffectEnd and is hidden again.
  engine::Task<> Play(RewardEffectRequest request);

  // For the timeline: the balance now includes the reward.
  Q_INVOKABLE void OnMoneyEffectReachedTarget();

 protected:
  virtual void Prepare(const RewardEffectRequest&) {}

 private:
  float finalBalance_ = 0;
};

// Money that was picked up in a game flies from there to the balance.
class ConditionalRewardEffect : public overlays::IRewardEffect {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, amount)
  SHOWN(QPointF, spawnPosition)

 protected:
  void Prepare(const RewardEffectRequest& request) override;
};

// Money bursts from the middle of the screen and flies to the balance.
class SoftDollarRewardEffect : public overlays::IRewardEffect {
  Q_OBJECT
  QML_ELEMENT
};

// The same for a claimed task, with more ceremony.
class MicroTaskRewardEffect : public overlays::IRewardEffect {
  Q_OBJECT
  QML_ELEMENT
};

// A banner with a balance that does not change.
class JackpotRewardEffect : public overlays::IRewardEffect {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isMoney)

 protected:
  void Prepare(const RewardEffectRequest& request) override;
};

// A card with the prize of the wheel.
class PrizeWheelEndEffect : public overlays::IRewardEffect {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, amount)
  SHOWN(QString, currency)
  SHOWN(QUrl, sprite)

 protected:
  void Prepare(const RewardEffectRequest& request) override;
};

}  // namespace overlays
