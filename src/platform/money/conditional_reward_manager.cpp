/*
 * Adds up the money won within one game and reports it to the backend in a single request. Each
 * win is checked against the live event, the cached limits and the daily limit before it is
 * celebrated and added to the totals. The flush then sends the summed quantity, and the next
 * opening clears the totals. All of this shares one state per run, which can change during any
 * wait, so the coroutines take copies before waiting or compare afterwards.
 */
#include "platform/money/conditional_reward_manager.h"

#include <algorithm>

#include "backend/api/api_settings.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/providers/scratch_card_provider.h"
#include "engine/core/amount.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/effects/reward_effect_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"
#include "tasks/live_event_manager.h"

namespace platform {
namespace {

using backend::ZintoClientApi;
using foundation::AnalyticsUtility;

constexpr float DEFAULT_DAILY_LIMIT = 5;

struct Earnings {
  engine::Amount totalRewardAmount;
  engine::Amount totalRawRewardAmount;
  float earnQuantity = 0;
  float lastRewardAmount = 0;
  bool isFlushed = false;
};

// Constructing the state also registers the reset, so the code that opens a game need not know of
// this class.
struct State {
  State() { PlatformGameSessionHandler::OnGameOpen.Listen(engine::App(), &ConditionalRewardManager::ResetEarnings); }

  Earnings earnings;
  // Goes up at each reset and is not cleared with the earnings, so a coroutine can tell after a
  // wait whether it is still in the same game.
  int gameNumber = 0;
  // Empty until a first fetch succeeds; later it keeps the old limits until new ones replace them.
  std::optional<backend::ConditionalRewardResponse> conditionalRewardLimits;
  bool isLimitUpdateRequired = true;
};

State& Self() { return engine::PerRun<State>(); }

// The pointer leads into the cached limits, which the next fetch replaces, so do not keep it
// across a wait. It is null when there are no limits, no list or no match.
const backend::ConditionalReward* FindReward(GameName gameName, int gameRewardId) {
  const auto& limits = Self().conditionalRewardLimits;
  if (!limits || !limits->ConditionalRewards) return nullptr;
  const auto& rewards = *limits->ConditionalRewards;
  const auto found = std::ranges::find_if(rewards, [&](const backend::ConditionalReward& reward) {
    return reward.GameName == gameName && reward.GameRewardId == gameRewardId;
  });
  return found == rewards.end() ? nullptr : &*found;
}

int ScratchCount() {
  const backend::User* user = ZintoClientApi::StaticClient();
  return user ? user->ScratchCardProvider->ScratchCount() : 0;
}

// The event is asked first, so that no limits are fetched while none is active. The limits must be
// brought up to date before the last call, which only reads the cache.
engine::Task<bool> IsOnOffer(GameName gameName, int gameRewardId) {
  const auto event = co_await tasks::LiveEventManager::GetLiveEvent(backend::LiveEventType::ConditionalReward);
  if (!event || !event->IsActive) co_return false;
  co_await ConditionalRewardManager::UpdateUserConditionalRewardLimits();
  co_return ConditionalRewardManager::IsConditionalRewardClaimable(gameName, gameRewardId);
}

}  // namespace

engine::Task<bool> ConditionalRewardManager::CheckConditionalRewardAvailability(GameName gameName, int gameRewardId) {
  // The requested type, because a game may ask before the session's record is filled.
  if (PlatformManager::RequestedGameType() == GameType::Tournament) co_return false;
  co_return co_await IsOnOffer(gameName, gameRewardId);
}

engine::Task<> ConditionalRewardManager::EarnConditionalReward(GameName gameName, int gameRewardId,
                                                               overlays::RewardEffectRequest rewardEffectRequest,
                                                               float quantity, engine::Callback<bool> onResult) {
  const GameType gameType = CreatedGameOptions::Current().createdGameType;
  // Taken before the first wait, to be compared after it.
  const int gameNumber = Self().gameNumber;
  // Other game types are refused here without asking the backend.
  const bool isOnOffer =
      (gameType == GameType::Free || gameType == GameType::Duel) && co_await IsOnOffer(gameName, gameRewardId);
  const backend::User* user = ZintoClientApi::StaticClient();
  // A slow answer must not put this money into the next game.
  if (!isOnOffer || !user || gameNumber != Self().gameNumber) {
    onResult(false);
    co_return;
  }

  const auto& scratch = *user->ScratchCardProvider;
  const auto scratchValue = static_cast<float>(scratch.ActiveScratchValue);
  // IsOnOffer is true only if FindReward found this reward, hence no null check. With a reward of
  // 0.05, a quantity of 2 and an active scratch value of 3, the raw amount is 0.10 and the amount
  // 0.30.
  const engine::Amount rawAmount = engine::Amount(FindReward(gameName, gameRewardId)->RewardAmount) * quantity;
  const float amount = (scratch.IsActiveScratchExist ? rawAmount * scratchValue : rawAmount).ToFloat();

  Earnings& earnings = Self().earnings;
  rewardEffectRequest.rewardAmount = amount;
  // The wallet does not yet hold this game's unsent money, so that is added. The totals must grow
  // only afterwards: with 2.00 in the wallet and 0.30 earned, the effect gets 2.30, the balance
  // before this win.
  rewardEffectRequest.currentBalance =
      (engine::Amount(user->GameWallet.SoftDollar) + earnings.totalRewardAmount).ToFloat();
  rewardEffectRequest.customRewardEffectParameters =
      overlays::ConditionalRewardCustomParameters{scratch.IsActiveScratchExist, scratchValue};
  overlays::RewardEffectManager::Play(std::move(rewardEffectRequest));

  // This quantity is what the flush sends; the amounts beside it are not part of the request.
  earnings.earnQuantity += quantity;
  earnings.lastRewardAmount = amount;
  earnings.totalRewardAmount += amount;
  earnings.totalRawRewardAmount += rawAmount;
}

engine::Task<> ConditionalRewardManager::FlushEarnedConditionalRewards(int multiplier,
                                                                       engine::Callback<bool> onResult) {
  Earnings& earnings = Self().earnings;
  if (earnings.isFlushed || earnings.earnQuantity <= 0) co_return;
  // Set before the wait, so that a second call made during the request returns above.
  earnings.isFlushed = true;

  // By the time of the answer the next game may have opened, and scratched a card of its own.
  const GameName gameName = CreatedGameOptions::Current().PlayedGame().value_or(GameName::none);
  const float amount = earnings.totalRewardAmount.ToFloat();
  const int scratchCount = ScratchCount();

  // The multiplier scales the quantity: 3 earned with a multiplier of 2 are sent as 6.
  const auto answer = co_await ZintoClientApi::EarnConditionalReward(
      {.GameName = gameName, .GameRewardId = 0, .Quantity = earnings.earnQuantity * static_cast<float>(multiplier)});
  // A failure leaves the limits and the scratch card as they were, but also the flushed mark, so a
  // further call in this game sends nothing.
  if (!answer) {
    onResult(false);
    co_return;
  }

  // Not awaited: the callback below does not wait for the new wallet.
  ZintoClientApi::GetUserWallet();
  Self().isLimitUpdateRequired = true;
  // The client is read anew after the wait. An unchanged count, say 4 before and 4 now, means that
  // the active card is the one this money used, so it ends; at 5 a newer card is active and stays.
  if (backend::User* user = ZintoClientApi::StaticClient(); user && ScratchCount() == scratchCount) {
    user->ScratchCardProvider->IsActiveScratchExist = false;
  }
  onResult(true);
  SendConditionalRewardEvents(gameName, amount, 1);
  foundation::PlayerPrefsManager::OnMultiplierEndedConditionalRewardReceived(amount);
  backend::EarningsHistoryProvider::OnChangeSoftDollar.Raise();
}

void ConditionalRewardManager::ResetEarnings() {
  // This clears the flushed mark too, which lets the new game flush once. The new number makes an
  // EarnConditionalReward still waiting from the last game refuse.
  Self().earnings = {};
  ++Self().gameNumber;
}

float ConditionalRewardManager::TotalRewardAmount() { return Self().earnings.totalRewardAmount.ToFloat(); }
float ConditionalRewardManager::TotalRawRewardAmount() { return Self().earnings.totalRawRewardAmount.ToFloat(); }
float ConditionalRewardManager::EarnQuantity() { return Self().earnings.earnQuantity; }
float ConditionalRewardManager::LastRewardAmount() { return Self().earnings.lastRewardAmount; }

engine::Task<> ConditionalRewardManager::UpdateUserConditionalRewardLimits() {
  if (!Self().isLimitUpdateRequired) co_return;
  // After a failed fetch the flag stays set, so the next call tries again, and any older limits
  // remain in use meanwhile.
  if (const auto answer = co_await ZintoClientApi::GetConditionalRewardLimits()) {
    Self().conditionalRewardLimits = answer->Data;
    Self().isLimitUpdateRequired = false;
  }
}

bool ConditionalRewardManager::IsConditionalRewardClaimable(GameName gameName, int gameRewardId) {
  const backend::ConditionalReward* reward = FindReward(gameName, gameRewardId);
  // Reaching the count is enough to refuse: 5 of 5 is no longer claimable.
  if (!reward || reward->Progress >= reward->LimitCount) return false;
  const auto dailyLimit = GetDailyEarnLimit();
  // The limits exist here, since FindReward found a reward in them. Only what is already earned is
  // compared: with a limit of 5, 4.99 still passes, whatever the next reward adds, and 5 does not.
  return dailyLimit && Self().conditionalRewardLimits->EarnedAmount < *dailyLimit;
}

std::optional<float> ConditionalRewardManager::GetDailyEarnLimit() {
  const QString setting = backend::ApiSettings::GetSettingsValue(DAILY_LIMIT_KEY).value_or(QString());
  // A missing setting and an empty one both give the default. Text that does not parse gives
  // nothing instead, and then no reward is claimable.
  if (setting.isEmpty()) return DEFAULT_DAILY_LIMIT;
  const auto limit = engine::ParseFloat(setting);
  if (!limit) engine::log::Error("The daily earn limit is no number: " + setting);
  return limit;
}

void ConditionalRewardManager::SendConditionalRewardEvents(GameName gameName, float amount, float multiplier) {
  foundation::AnalyticsManager::SendEvent(AnalyticsUtility::ConditionalRewardReceived,
                                          {AnalyticsUtility::GameTypeParameter(gameName),
                                           {"amount", amount},
                                           AnalyticsUtility::ZintoBalance(),
                                           AnalyticsUtility::MoneyBalance(),
                                           {"multiplier", engine::TruncateToInt(multiplier)}});
  AnalyticsUtility::SendSoftDollarReceivedEvent(foundation::SoftDollarReceiveType::ConditionalReward, amount);
}

}  // namespace platform
