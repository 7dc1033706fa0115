#include <gtest/gtest.h>

#include <set>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "rewards/common/currency.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/scratch/scratch_rules.h"
#include "rewards/tests/popups.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

void OpenCalendarOn(robot::Robot& robot, int day) {
  robot.StartAsVeteran();
  robot.Server().SetCalendarDay(day);
  robot.Await(DailyRewardsManager::Initialize());
  DailyRewardsManager::OnDailyRewardActivateRequested.Raise();
  robot.WaitFor("DailyRewards/Claim");
  robot.Wait(1.1f);
}

TEST(DailyRewards, ARefusedDayStaysClaimableAndAClaimedOneIsDoubledOnce) {
  robot::Robot robot;
  OpenCalendarOn(robot, 1);
  const float before = Wallet().Zinto;
  robot.Server().Force("POST daily_reward/status/", server::Fault::Refuse(9999, 400));
  robot.Tap("DailyRewards/Claim");
  DismissError(robot);
  EXPECT_FALSE(robot.Sees("Day1/Claimed"));
  EXPECT_EQ(Wallet().Zinto, before);

  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("Bonus/Ad");
  robot.Wait(0.5f);
  robot.Screenshot("daily_bonus");
  const float gift = Wallet().Zinto - before;
  ASSERT_GT(gift, 0);
  robot.Tap("Bonus/Ad");
  robot.WaitUntil("the bonus", [&] { return Wallet().Zinto == before + 2 * gift; });
  EXPECT_FALSE(robot.Sees("Bonus/Ad"));
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");
  EXPECT_FALSE(robot.Sees("DailyRewardIcon/Badge"));
}

TEST(DailyRewards, TheLastDayHoldsTheCalendarOpenUntilTheWheelIsSpun) {
  robot::Robot robot;
  OpenCalendarOn(robot, 7);
  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("DailyRewards/Spin");
  robot.Tap("DailyRewards/Close");
  const auto before = Wallet();
  robot.Tap("DailyRewards/Spin");
  robot.WaitFor("PrizeWheel/Slot0");
  robot.Wait(4.6f);
  robot.Screenshot("wheel");
  robot.WaitUntilGone("PrizeWheel");
  EXPECT_FALSE(Wallet() == before);
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");
}

TEST(ScratchCard, RubbingItOffShowsTheMultiplierAndOpensTheGame) {
  robot::Robot robot;
  robot.StartAsVeteran();
  robot.Server().Purchase("small_multiplier");
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  robot.Await(user->SubscriptionStatus->FetchSubscriptions());
  user->ScratchCardProvider->IsForceUpdateRequired = true;
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/Play");
  robot.WaitFor("ScratchCard/Cover");
  robot.Wait(0.6f);

  const QPointF centre = robot.CentreOf("ScratchCard/Cover");
  for (int y = -330; y <= 330; y += 130) {
    robot.Drag(centre + QPointF(-380, y), centre + QPointF(380, y));
    if (y == -70) robot.Screenshot("scratch");
  }
  robot.WaitFor("WinningFrame");
  EXPECT_EQ(robot.TextOf("WinningFrame"), QString::number(user->ScratchCardProvider->ActiveScratchValue) + "X");
  robot.WaitForGame();
}

TEST(ScratchCard, LosingFramesDifferAsFarAsTheRangeAllows) {
  engine::Random random(1);
  for (const auto& [min, max, distinct] : {std::tuple{1, 10, 7u}, {2, 5, 3u}, {3, 4, 2u}, {0, 0, 2u}, {9, 1, 2u}}) {
    const ScratchCard card = DealScratchCard(3, min, max, random);
    EXPECT_EQ(std::ranges::count(card.values, 3), 3);
    EXPECT_EQ(std::set(card.values.begin(), card.values.end()).size(), distinct);
  }
}

}  // namespace
}  // namespace rewards
