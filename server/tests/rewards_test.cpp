/*
 * Plays through the ways to earn or buy: the daily calendar, the prize wheel, the jackpot, in-game
 * money, scratch cards and purchases. The wallet starts empty, so at the end it must equal the sum
 * of what the answers promised. Wait carries the tests over midnight or past an expiry, which
 * makes the hour at which a test starts, 12:00, part of its arithmetic.
 */
#include <map>

#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Rewards : public Served {
 protected:
  Rewards() {
    SignIn();
    server->SetWallet({});
  }

  Json Calendar() { return Api("GET daily_reward/status/").Data(); }
  Answer ClaimDay(int day) {
    return Api("POST daily_reward/status/", {{"dayIndex", std::to_string(day)}, {"quantity", "1"}});
  }
  Answer Spin(const char* placement) { return Api("POST prize_wheel/spin", {{"placement_id", placement}}); }
  Answer Earn(const char* game, const char* quantity) {
    return Api("POST conditional_reward", {{"gameId", game}, {"gameRewardId", "0"}, {"quantity", quantity}});
  }
  Answer Buy(const char* product) { return Api("POST iap/purchase", {{"product_id", product}}); }
  Answer Scratch() { return Api("PUT scratch_card/scratch"); }
  Json Cards() { return Api("GET scratch_card").Data()["scratch_card_amount"]; }
  // Reads the first row and throws if there is none, so something must have been bought before.
  Json SubscriptionEnd() { return Api("GET subscriptions/").Data().at(0).at("end_date"); }
};

TEST_F(Rewards, AFullWeekPaysEachDayOnceAndThenStartsAnew) {
  EXPECT_EQ(Calendar(), Json::parse(R"({"startDate": "2024-05-01 00:00:00Z", "daysClaimed": [], "lastClaimedDate": null,
      "lastClaimedDay": 0, "totalDays": 7, "streak": 0, "resetCount": 0, "statusFlag": null})"));
  // Day 2 cannot be claimed ahead of day 1.
  EXPECT_TRUE(ClaimDay(2).Is(Error::NotClaimable));
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(Calendar()["daysClaimed"].size(), day - 1);
    // Tried before the claim, on day 7 as well: only the seventh claim brings the spin that
    // succeeds after the loop.
    EXPECT_TRUE(Spin("1").Is(Error::NoSpin));
    EXPECT_EQ(ClaimDay(day).status, 200);
    EXPECT_TRUE(ClaimDay(day).Is(Error::AlreadyClaimed));
    Wait(24h);
  }
  // Compared before the spin below, whose prize could change the totals.
  EXPECT_EQ(server->Wallet(), (Balances{.zinto = 650, .soft_dollar = 0.2, .skip_ads = 3}));
  EXPECT_EQ(Spin("1").status, 200);

  const Json next = Calendar();
  // Seven days after 1 May. The streak carries over into the new week while the list of claimed
  // days begins again.
  EXPECT_EQ(next["startDate"], "2024-05-08 00:00:00Z");
  EXPECT_EQ(next["streak"], 7);
  EXPECT_EQ(next["resetCount"], 1);
  EXPECT_EQ(ClaimDay(1).status, 200);
}

TEST_F(Rewards, TheOfferedDayOutlastsMidnightButAMissedDayRestarts) {
  server->SetCalendarDay(3);
  // Counting 29 April as day 1 makes 1 May day 3.
  EXPECT_EQ(Calendar()["startDate"], "2024-04-29 00:00:00Z");
  // From 12:00 to 01:00 on 2 May: the date has changed, but day 3 can still be claimed.
  Wait(13h);
  EXPECT_EQ(ClaimDay(3).status, 200);
  Wait(24h);
  const Json restarted = Calendar();
  // It is now 01:00 on 3 May, which would be day 5, and day 4 was never claimed. The calendar
  // starts over from today.
  EXPECT_EQ(restarted["startDate"], "2024-05-03 00:00:00Z");
  EXPECT_EQ(restarted["daysClaimed"], Json::array());
  EXPECT_EQ(restarted["streak"], 0);
}

TEST_F(Rewards, TheWheelSpendsARightAndPaysItsFirstElement) {
  Decimal won = 0;
  for (int spin = 0; spin < 10; ++spin) {
    server->GrantSpin(0);
    // The right is for placement 0, so the attempt on placement 1 is refused and must not use it
    // up.
    EXPECT_TRUE(Spin("1").Is(Error::NoSpin));
    const Json wheel = Spin("0").Data();
    ASSERT_EQ(wheel.size(), 8);
    // Of the eight elements the first is the prize. Summing in Decimal keeps the comparison with
    // the wallet exact.
    won = won + wheel[0]["reward_amount"].get<Decimal>();
  }
  EXPECT_TRUE(Spin("0").Is(Error::NoSpin));
  EXPECT_EQ(server->Wallet(), Balances{.soft_dollar = won});
}

TEST_F(Rewards, TheJackpotSpendsTicketsAndDrawsByRate) {
  server->SetWallet({.jackpot_tickets = 200});
  Balances won;
  std::map<int, int> drawn;
  for (int draw = 0; draw < 200; ++draw) {
    const Json ball = Api("POST jackpot/draw").Data().at("selectedBall");
    // A reference, so the addition below lands in the chosen balance: reward type 1 is
    // soft_dollar, and the rest is zinto.
    Decimal& balance = ball["reward_type"] == 1 ? won.soft_dollar : won.zinto;
    balance = balance + ball["reward"].get<Decimal>();
    ++drawn[ball["ball_type"].get<int>()];
  }
  EXPECT_TRUE(Api("POST jackpot/draw").Is(Error::NoJackpotTicket));
  // Expected tickets are zero here, so this also checks that all 200 were spent.
  EXPECT_EQ(server->Wallet(), won);
  // 80 of 200 is a rate of 40 percent with a standard deviation of about 7, so a tolerance of 25
  // leaves wide room for chance.
  EXPECT_NEAR(drawn[0], 80, 25);
  EXPECT_LT(drawn[4], 15);
}

TEST_F(Rewards, InGameMoneyIsExactAndCountedByTheDay) {
  EXPECT_EQ(Earn("5", "204.8").status, 200);
  EXPECT_EQ(Earn("6", "2.0").status, 200);
  EXPECT_TRUE(Earn("6", "-1.0").Is(Error::BadAmount));
  EXPECT_TRUE(Earn("7", "1.0").Is(Error::NotFound));
  // 204.8 * 0.001 + 2 * 0.0125 = 0.2048 + 0.025.
  EXPECT_EQ(server->Wallet().soft_dollar, 0.2298);

  const Json today = Api("GET conditional_reward/limits").Data();
  EXPECT_EQ(today["earned_amount"], 0.2298);
  // Progress counts plays and not quantity: the play of 2.0 is one, and the refused -1.0 is none.
  EXPECT_EQ(today["conditional_reward_progress"][5], Json::parse(R"({"id": 6, "game_id": 6, "game_reward_id": 0,
      "limit_count": 20, "reward_amount": 0.0125, "reward_currency": 1, "progress": 1})"));
  // Exactly midnight, which already belongs to the new day.
  Wait(12h);
  EXPECT_EQ(Api("GET conditional_reward/limits").Data()["earned_amount"], 0);
}

TEST_F(Rewards, AScratchMultipliesOneEarningAndTheLastCardEndsTheMultiplier) {
  EXPECT_TRUE(Scratch().Is(Error::NoMultiplier));
  Buy("small_multiplier");
  int value = 0;
  for (int cards = 5; cards > 0; --cards) {
    EXPECT_EQ(Cards(), cards);
    value = Scratch().Data().at("amount").get<int>();
    EXPECT_TRUE(value >= 2 && value <= 10) << value;
  }
  // One second before the current time, so the multiplier has ended with its last card.
  EXPECT_EQ(SubscriptionEnd(), "2024-05-01 11:59:59Z");
  EXPECT_TRUE(Scratch().Is(Error::NoMultiplier));

  // The last drawn value must survive a restart of the server.
  Restart();
  Earn("1", "1.0");
  Earn("1", "1.0");
  // The first earning is multiplied and the second is not: with a value of 4, 0.04 + 0.01 = 0.05.
  EXPECT_EQ(server->Wallet().soft_dollar, Decimal(0.01) * (value + 1));
}

TEST_F(Rewards, CardsAddUpWhileTheMultiplierRunsAndAreLostWithIt) {
  Buy("small_multiplier");
  Buy("small_multiplier");
  EXPECT_EQ(Cards(), 10);
  Wait(49h);
  EXPECT_EQ(Cards(), 0);
  Buy("medium_multiplier");
  // The medium pack's own 15; had the ten expired cards been kept, this would be 25.
  EXPECT_EQ(Cards(), 15);
}

TEST_F(Rewards, PurchasesCreditEveryItemAndExtendOneSubscriptionRow) {
  EXPECT_EQ(Buy("first_time_welcome_pack").Data().get<Balances>(),
            (Balances{.zinto = 2000, .jackpot_tickets = 3, .skip_ads = 10}));
  EXPECT_TRUE(Buy("everything").Is(Error::NotForSale));
  Buy("small_size_noads");
  Buy("medium_size_noads");
  // Eight days from now, the two periods added together.
  EXPECT_EQ(SubscriptionEnd(), "2024-05-09 12:00:00Z");
  Buy("infinite_size_noads");
  Buy("small_size_noads");
  EXPECT_EQ(SubscriptionEnd(), "6000-12-31 00:00:00Z");
  EXPECT_EQ(Api("GET subscriptions/").Data().size(), 1);
  // The welcome pack and four subscriptions; the refused product leaves no entry.
  EXPECT_EQ(Api("GET iap/history").Data().size(), 5);
}

}  // namespace
}  // namespace server
