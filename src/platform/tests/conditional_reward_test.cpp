/*
 * Checks which conditional rewards a play may earn and how they are reported. Earn adds to the
 * totals that ConditionalRewardManager holds, subject to the server's limits, and a flush sends
 * them as one report. AnswerLimits prepares the server's reply, so it has to come before the first
 * earning of a test.
 */
#include <nlohmann/json.hpp>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/platform_manager.h"
#include "platform/tests/mid_game.h"

namespace platform {
namespace {

using Manager = ConditionalRewardManager;

constexpr char LIMITS[] = "conditional_reward/limits";
constexpr char REPORT[] = "POST conditional_reward";
constexpr char RECEIVED[] = "conditional_reward_received";

class Money : public MidGame {
 protected:
  static backend::ScratchCardProvider& Scratch() {
    return *backend::ZintoClientApi::StaticClient()->ScratchCardProvider;
  }

  bool IsAvailable() { return rig.Await(Manager::CheckConditionalRewardAvailability(GameName::bingo)); }

  bool Earn(float quantity) {
    // Stays true unless the refusal callback runs. The callback writes to this local by reference,
    // so the earning must be awaited before the function returns.
    bool isAccepted = true;
    rig.Await(
        Manager::EarnConditionalReward(GameName::bingo, 0, {}, quantity, {engine::App(), [&] { isAccepted = false; }}));
    return isAccepted;
  }

  void AnswerLimits(float earned, int progress) {
    const nlohmann::json reward{{"game_id", 6}, {"limit_count", 3}, {"reward_amount", 0.05}, {"progress", progress}};
    const nlohmann::json data{{"earned_amount", earned}, {"conditional_reward_progress", {reward}}};
    rig.Server().Force(LIMITS, server::Fault::Answer(200, nlohmann::json{{"code", 200}, {"data", data}}.dump()));
  }
};

TEST_F(Money, AWonDuelReportsTwiceTheQuantityOnceAndWithoutTheScratch) {
  AnswerLimits(0, 2);
  Scratch().IsActiveScratchExist = true;
  Scratch().ActiveScratchValue = 3;
  EXPECT_TRUE(Earn(1));
  EXPECT_TRUE(Earn(1));
  // Two earnings of 1 at 0.05 make 0.1 raw, and the scratch value of 3 raises the total to 0.3.
  EXPECT_FLOAT_EQ(Manager::TotalRewardAmount(), 0.3f);
  EXPECT_FLOAT_EQ(Manager::TotalRawRewardAmount(), 0.1f);

  rig.Await(Manager::FlushEarnedConditionalRewards(2));
  rig.Await(Manager::FlushEarnedConditionalRewards(2));
  ASSERT_EQ(rig.RequestsTo(REPORT), 1);
  // The quantities 1 and 1, doubled for the won duel, make 4.0; with the scratch value counted in,
  // it would be 12.
  EXPECT_EQ(rig.Server().Requests(REPORT)[0].fields["quantity"], "4.0");
  EXPECT_FALSE(Scratch().IsActiveScratchExist);
  EXPECT_EQ(rig.Events().Last(RECEIVED).Get<int>("multiplier"), 1);

  // The limits are asked for again after a flush, hence the second request.
  EXPECT_TRUE(IsAvailable());
  EXPECT_EQ(rig.RequestsTo(LIMITS), 2);
}

TEST_F(Money, ALateAnswerLeavesTheNextGameAlone) {
  rig.Server().Purchase("small_multiplier");
  rig.Await(backend::ZintoClientApi::StaticClient()->SubscriptionStatus->FetchSubscriptions());
  Earn(2);
  const float amount = Manager::TotalRewardAmount();
  // The answer is held back, so the next game opens while this flush is still waiting.
  rig.Server().Force(REPORT, server::Fault::HoldAnswer());
  const auto flush = Manager::FlushEarnedConditionalRewards(1);
  rig.Wait(0.2f);

  Sessions::OnGameOpen.Raise();
  EXPECT_EQ(Manager::TotalRewardAmount(), 0);
  // The new game has its own card by now. The late answer must not use it up, and its event must
  // carry the amount noted before the flush, not the new game's 0.
  ASSERT_GT(rig.Await(Scratch().ScratchCard()), 0);
  rig.Server().Release();
  rig.Await(flush);
  EXPECT_TRUE(Scratch().IsActiveScratchExist);
  EXPECT_EQ(rig.Events().Last(RECEIVED).Get<float>("amount"), amount);
}

TEST_F(Money, AFailedReportIsNotRepeated) {
  Earn(1);
  // The first flush gives up the earnings although its report fails, so the second has nothing to
  // send.
  rig.Server().Force(REPORT, server::Fault::CutOff());
  rig.Await(Manager::FlushEarnedConditionalRewards(1));
  rig.Await(Manager::FlushEarnedConditionalRewards(1));
  EXPECT_EQ(rig.RequestsTo(REPORT), 1);
  EXPECT_EQ(rig.Events().Count(RECEIVED), 0);
}

TEST_F(Money, NoneInATournamentOrWithoutLimits) {
  // A garbled answer means no reward for now, but it is not kept: the next check succeeds.
  rig.Server().Force(LIMITS, server::Fault::Garble());
  EXPECT_FALSE(IsAvailable());
  EXPECT_TRUE(IsAvailable());
  EXPECT_FALSE(rig.Await(Manager::CheckConditionalRewardAvailability(GameName::tradesimulator)));

  // The requested type alone makes the check say no; the record is changed as well before an
  // earning is tried.
  PlatformManager::SetRequestedGameType(GameType::Tournament);
  EXPECT_FALSE(IsAvailable());
  rig.Options().createdGameType = GameType::Tournament;
  EXPECT_FALSE(Earn(1));
  EXPECT_EQ(Manager::EarnQuantity(), 0);
}

TEST_F(Money, NoneAtTheDailyCap) {
  // Progress is 0 of 3, so only the 5 already earned can cause the refusal.
  AnswerLimits(5, 0);
  EXPECT_FALSE(Earn(1));
}

TEST_F(Money, NoneAtTheGamesCount) {
  // Nothing has been earned here, so the refusal comes from progress having reached the limit of
  // 3.
  AnswerLimits(0, 3);
  EXPECT_FALSE(Earn(1));
}

}  // namespace
}  // namespace platform
