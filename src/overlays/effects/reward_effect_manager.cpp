/*
 * Plays each reward effect on an idle object of its type, or on a new one made from the type's
 * template. An object is out of the pool while it plays, so effects that overlap get separate
 * objects, and it goes back when its play has ended.
 */
#include "overlays/effects/reward_effect_manager.h"

#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "overlays/effects/reward_effects.h"

namespace overlays {
namespace {

const std::map<RewardEffectType, const char*> TEMPLATES = {
    {RewardEffectType::ConditionalReward, "Overlays/ConditionalRewardEffectView"},
    {RewardEffectType::JackpotZintoReward, "Overlays/JackpotRewardEffectView"},
    {RewardEffectType::JackpotSoftDollarReward, "Overlays/JackpotRewardEffectView"},
    {RewardEffectType::MicroTaskReward, "Overlays/MicroTaskRewardEffectView"},
    {RewardEffectType::PrizeWheelEndEffect, "Overlays/PrizeWheelEndEffectView"},
    {RewardEffectType::ShopZintoPurchase, "Overlays/JackpotRewardEffectView"},
    {RewardEffectType::SoftDollar, "Overlays/SoftDollarRewardEffectView"},
};

// Keyed by type, not by template: types that share a template still keep separate objects.
struct Pools {
  std::map<RewardEffectType, std::deque<QPointer<IRewardEffect>>> idle;
};

bool IsPlayable(const RewardEffectRequest& request) {
  if (request.rewardEffectType != RewardEffectType::PrizeWheelEndEffect)
    return TEMPLATES.contains(request.rewardEffectType);
  // PrizeWheelEndEffect::Prepare reads these parameters with std::get, which throws if the variant
  // holds anything else.
  return std::holds_alternative<PrizeWheelCustomParameters>(request.customRewardEffectParameters);
}

// Needs a type with a row in TEMPLATES, since at() throws without one; Play asks IsPlayable first.
IRewardEffect* TakeEffect(RewardEffectType type) {
  auto& idle = engine::PerRun<Pools>().idle[type];
  if (idle.empty())
    return engine::Instantiate<IRewardEffect>(TEMPLATES.at(type), engine::Layer::Effect, {{"visible", false}});
  IRewardEffect* oldest = idle.front();
  idle.pop_front();
  return oldest;
}

}  // namespace

void RewardEffectManager::Play(RewardEffectRequest request) {
  // Copied out now, because the request is moved away before the continuation needs the type.
  const RewardEffectType type = request.rewardEffectType;
  IRewardEffect* effect = IsPlayable(request) ? TakeEffect(type) : nullptr;
  if (!effect) {
    engine::log::Error("There is nothing to play for the reward effect " + engine::NameOf(type));
    request.onEffectEnd();
    return;
  }
  effect->Play(std::move(request)).Then(effect, [type, effect] {
    engine::PerRun<Pools>().idle[type].emplace_back(effect);
  });
}

}  // namespace overlays
