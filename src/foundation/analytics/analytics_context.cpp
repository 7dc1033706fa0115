/*
 * Answers questions about the player and the created game by calling the run's provider, or with
 * nothing while no provider is set.
 */
#include "foundation/analytics/analytics_context.h"

#include "engine/core/per_run.h"

namespace foundation {

AnalyticsContext& AnalyticsContext::Current() { return engine::PerRun<AnalyticsContext>(); }

std::optional<PlayerFacts> AnalyticsContext::Player() {
  const auto ask = Current().player;
  return ask ? ask() : std::nullopt;
}

std::optional<CreatedGameFacts> AnalyticsContext::CreatedGame() {
  const auto ask = Current().createdGame;
  return ask ? ask() : std::nullopt;
}

}  // namespace foundation
