/*
 * Works out what a score earns, sends it to the backend and reports it to analytics.
 */
#include "hub/game_end/token_rewards.h"

#include "backend/api/zinto_client_api.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/free_play/free_to_play_manager.h"

namespace hub {

engine::Task<bool> CreditZinto(float amount, foundation::TransactionType reason) {
  if (amount <= 0) co_return false;
  co_return static_cast<bool>(
      co_await backend::ZintoClientApi::UpdateZinto({.Amount = amount, .TransactionType = reason}));
}

float ArrangeZintoEarningWithScore(const platform::Game* game, int score) {
  const float reward = platform::FreeToPlayManager::ReturnFreeGameZintoRewardWithScoreLimit(game, score);
  // The credit is not awaited, so the report and the returned value carry the computed amount, not
  // the backend's answer. A reward of 0 is not sent, yet it is still reported.
  OnZintoEarned(reward);
  foundation::AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::GameEndFromScore, reward);
  return reward;
}

}  // namespace hub
