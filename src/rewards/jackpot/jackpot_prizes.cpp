/*
 * Turns a drawn ball into what the page and the animation show, and reports it to analytics.
 * PrizeOf takes its icon size from SetRewardIcon, which the ball table also asks directly to learn
 * whether a currency has sizes.
 */
#include "rewards/jackpot/jackpot_prizes.h"

#include "engine/text/terms.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "rewards/common/currency.h"

namespace rewards {

using foundation::AnalyticsUtility;

std::optional<int> SetRewardIcon(float amount, TransactionCurrency currency) {
  // Each passed threshold adds one: 0.05 dollars give 1 and 0.5 give 2. For Zinto, 99 gives 0, 100
  // gives 1 and 500 gives 2. Exactly 0.1f dollars stays at 1.
  if (currency == TransactionCurrency::SoftDollar) return (amount >= 0.01f) + (amount > 0.1f);
  if (currency == TransactionCurrency::Zinto) return (amount >= 100) + (amount >= 500);
  return std::nullopt;
}

BallPrize PrizeOf(const backend::JackpotBall& ball) {
  const bool isMoney = ball.RewardType == TransactionCurrency::SoftDollar;
  // Other currencies fall back to size 0.
  const int grade = SetRewardIcon(ball.Reward, ball.RewardType).value_or(0);
  return {static_cast<int>(ball.BallType), IconOf(ball.RewardType), grade,
          engine::terms::CountText(ball.Reward, isMoney ? "SoftDollar" : "Zinto")};
}

void ReportDraw(TransactionCurrency currency, float reward) {
  const bool isMoney = currency == TransactionCurrency::SoftDollar;
  const bool isZinto = currency == TransactionCurrency::Zinto;
  if (isMoney) AnalyticsUtility::SendSoftDollarReceivedEvent(foundation::SoftDollarReceiveType::Jackpot, reward);
  if (isZinto) AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::Jackpot, reward);
  foundation::AnalyticsManager::SendEvent(AnalyticsUtility::PlatformJackpotDrawEventName,
                                          {{"draw_amount", Wallet().JackPotDrawAmount},
                                           {"claimed_zinto", isZinto ? reward : 0.f},
                                           {"claimed_softdollar", isMoney ? reward : 0.f}});
}

}  // namespace rewards
