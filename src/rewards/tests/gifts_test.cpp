/*
 * Plays the daily calendar, the prize wheel and the scratch card through a robot that taps the
 * app, against a server whose seeds, wallet and answers the tests control. The helpers change the
 * server first and then make the client load the new state, an order the tests depend on. Results
 * are checked on the screen, in the client's wallet and in the requests the server has recorded.
 * The last test needs no robot and calls the dealing of a card directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "engine/core/device.h"
#include "engine/text/terms.h"
#include "platform/session/created_game_options.h"
#include "rewards/common/currency.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/scratch/scratch_rules.h"
#include "rewards/tests/popups.h"
#include "rewards/wheel/prize_wheel.h"
#include "server/wallet/balances.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

// The day is set before Initialize is awaited, so the manager loads that day. The popup is then
// requested through its event, and the last wait gives it time to settle before a test taps it.
void OpenCalendarOn(robot::Robot& robot, int day) {
  robot.StartAsVeteran();
  robot.Server().SetCalendarDay(day);
  robot.Await(DailyRewardsManager::Initialize());
  DailyRewardsManager::OnDailyRewardActivateRequested.Raise();
  robot.WaitFor("DailyRewards/Claim");
  robot.Wait(1.1f);
}

bool IsTile(robot::Robot& robot, int day, const char* state) {
  // An unknown property name gives an invalid QVariant, which reads as false. A misspelt state
  // would therefore pass a check that expects false.
  return robot.Find("Day" + QString::number(day))->property(state).toBool();
}

void SetSkipAds(robot::Robot& robot, int credits) {
  // The whole wallet is read and written back, so the other balances keep their values. The fetch
  // at the end brings the credits to the client, which would otherwise still hold the old count.
  server::Balances balances = robot.Server().Wallet();
  balances.skip_ads = credits;
  robot.Server().SetWallet(balances);
  robot.Await(backend::ZintoClientApi::GetUserWallet());
}

const std::string CLAIM = "POST daily_reward/status/";

TEST(DailyRewards, TheSecondDayOpensByItselfAndAnAdPaysItAgain) {
  robot::Robot robot;
  robot.Server().EditSeed("daily_rewards", [](nlohmann::json& rows) {
    for (nlohmann::json& row : rows) {
      // A known gift of 100 lets the test check the claim and the bonus as exact amounts.
      if (row["day_index"] == 2) row.update({{"reward_id", 0}, {"reward_quantity", 100}});
    }
  });
  OpenCalendarOn(robot, 2);
  SetSkipAds(robot, 0);
  EXPECT_EQ(robot.Events().Last("pltf_daily_reward_show").Get<QString>("from_page"), "forced");
  EXPECT_TRUE(IsTile(robot, 1, "isClaimed"));
  EXPECT_TRUE(IsTile(robot, 2, "isClaimable"));
  for (int day = 3; day <= 7; ++day) EXPECT_FALSE(IsTile(robot, day, "isClaimable") || IsTile(robot, day, "isClaimed"));
  robot.Screenshot("daily_calendar");

  // Earlier requests are forgotten, so the counts below cover only the taps made from here on. Day
  // 3 has not been reached, and tapping it must send no claim.
  robot.Server().ClearRequests();
  robot.Tap("Day3");
  robot.Wait(0.5f);
  EXPECT_TRUE(robot.Server().Requests(CLAIM).empty());
  const float before = Wallet().Zinto;
  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("Bonus/Ad");
  ASSERT_EQ(robot.Server().Requests(CLAIM).size(), 1u);
  EXPECT_EQ(robot.Server().Requests(CLAIM)[0].fields, (server::TextMap{{"dayIndex", "2"}, {"quantity", "1"}}));
  EXPECT_EQ(Wallet().Zinto, before + 100);
  robot.Wait(0.5f);
  robot.Screenshot("daily_bonus");
  robot.Tap("Bonus/Ad");
  // 100 from the claim and another 100 from the bonus.
  robot.WaitUntil("the bonus", [&] { return Wallet().Zinto == before + 200; });
  EXPECT_FALSE(robot.Sees("Bonus/Ad"));
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");
  EXPECT_FALSE(robot.Sees("DailyRewardIcon/Badge"));
}

TEST(DailyRewards, ARefusedDayStaysClaimableAndACreditBeingSpentIsNotSpentTwice) {
  robot::Robot robot;
  OpenCalendarOn(robot, 1);
  SetSkipAds(robot, 2);
  const float before = Wallet().Zinto;
  // The refusal meets the first claim only; the same tap further down goes through.
  robot.Server().Force(CLAIM, server::Fault::Refuse(9999, 400));
  robot.Tap("DailyRewards/Claim");
  DismissError(robot);
  EXPECT_FALSE(IsTile(robot, 1, "isClaimed"));
  EXPECT_TRUE(robot.Sees("DailyRewardIcon/Badge"));
  EXPECT_FALSE(robot.Sees("Bonus/Ad"));
  EXPECT_EQ(Wallet().Zinto, before);

  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("Bonus/Ad");
  // This day's gift is not seeded, so it is measured, and the bonus must equal it. A gift of zero
  // would let the later wallet checks pass without a bonus, hence the assertion.
  const float gift = Wallet().Zinto - before;
  ASSERT_GT(gift, 0);
  // Holding the answer keeps the spending of the credit under way, so the test can see that the
  // button takes no second tap until Release.
  robot.Server().Force("PUT wallet/skip_ads/", server::Fault::HoldAnswer());
  robot.Tap("Bonus/Ad");
  robot.Wait(0.5f);
  EXPECT_FALSE(robot.CanTap("Bonus/Ad"));
  robot.Server().Release();
  robot.WaitUntil("the bonus", [&] { return Wallet().Zinto == before + 2 * gift; });
  // Leaves time for a second payment to show up. The wallet must stay at two gifts, and of the two
  // credits one must be left.
  robot.Wait(1);
  EXPECT_EQ(Wallet().Zinto, before + 2 * gift);
  EXPECT_EQ(Wallet().SkipAdsAmount, 1);
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");
}

TEST(DailyRewards, TheIconShowsADayLoadedBeforeTheHub) {
  robot::Robot robot;
  robot.StartAsVeteran();
  robot.Wait(1);
  // The test itself raises no request to open the calendar, so the popup must be absent while the
  // badge already shows.
  EXPECT_FALSE(robot.Sees("DailyRewards"));
  EXPECT_TRUE(robot.Sees("DailyRewardIcon/Badge"));
}

TEST(DailyRewards, TilesCountInWordsAndWriteAmountsAsTheDeviceDoes) {
  robot::Robot robot;
  OpenCalendarOn(robot, 2);
  const struct {
    QLocale locale;
    const char* language;
    std::array<const char*, 4> days;  // the second, third, sixth and seventh
  } devices[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates),
       "English",
       {"1 Ad Skip", "0.05 Dollars", "400 Zinto + 2 Ad Skips", "1 Prize Wheel"}},
      {QLocale(QLocale::Turkish, QLocale::Turkey),
       "Turkish",
       {"1 Reklam Geç", "0,05 Dolar", "400 Zinto + 2 Reklam Geç", "1 Ödül Çarkı"}},
  };
  for (const auto& device : devices) {
    // The two settings are separate: the locale decides the decimal mark, 0.05 or 0,05, and the
    // language decides the words.
    engine::Device::Current().locale = device.locale;
    engine::terms::SetLanguage(device.language);
    // In the first pass the calendar is still open from OpenCalendarOn. The second pass finds it
    // closed by the first and reopens it, by which time the new locale and language are set.
    if (!robot.Sees("DailyRewards")) robot.Tap("DailyRewardIcon");
    robot.WaitFor("DailyRewards/Claim");
    int at = 0;
    for (const int day : {2, 3, 6, 7}) {
      EXPECT_EQ(robot.Find("Day" + QString::number(day))->property("rewardText").toString(), device.days[at++])
          << device.language;
    }
    robot.Wait(1.1f);
    robot.Tap("DailyRewards/Close");
    robot.WaitUntilGone("DailyRewards");
  }
}

// Gives prize 14 the whole rate of placement 1 and the other prizes there none, so the draw is
// certain. Its amount becomes 0.5, which the test can then look for on the wheel and in the
// wallet.
void SeedWheelPrize(robot::Robot& robot) {
  robot.Server().EditSeed("prize_wheels", [](nlohmann::json& rows) {
    for (nlohmann::json& row : rows) {
      if (row["placement_id"] == 1) row["rate"] = row["id"] == 14 ? 1.0 : 0.0;
      if (row["id"] == 14) row["reward_amount"] = 0.5;
    }
  });
}

TEST(DailyRewards, TheLastDayHoldsTheCalendarOpenUntilTheWheelIsSpun) {
  robot::Robot robot;
  // Seeded before OpenCalendarOn starts the app.
  SeedWheelPrize(robot);
  OpenCalendarOn(robot, 7);
  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("DailyRewards/Spin");
  EXPECT_FALSE(robot.Sees("Bonus/Ad"));
  robot.Tap("DailyRewards/Close");
  // Time for the popup to go if the tap had closed it; it must still be there, because the wheel
  // has not been spun.
  robot.Wait(1);
  EXPECT_TRUE(robot.Sees("DailyRewards/Spin"));
  const float before = Wallet().SoftDollar;
  robot.Server().ClearRequests();
  robot.Tap("DailyRewards/Spin");
  robot.WaitFor("PrizeWheel/Slot0");
  EXPECT_EQ(robot.Server().Requests("POST prize_wheel/spin")[0].fields, (server::TextMap{{"placement_id", "1"}}));
  EXPECT_EQ(robot.TextOf("PrizeWheel/Slot0"), "$0.5");
  // By now the wheel must have come to rest and show the prize.
  robot.Wait(4.6f);
  robot.Screenshot("wheel");
  EXPECT_TRUE(robot.Sees(robot::Text("$0.5")));
  robot.WaitUntilGone("PrizeWheel");
  EXPECT_FLOAT_EQ(Wallet().SoftDollar, before + 0.5f);
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");
}

// Wraps the prizes in a successful answer. The text is a comma-separated run of JSON objects, and
// an empty one yields an empty list, not a failure.
std::string WheelAnswer(const QString& prizes) {
  return QString(R"({"code":200,"status":"success","data":[%1]})").arg(prizes).toStdString();
}

TEST(PrizeWheel, AShortAnswerIsRepeatedAroundTheWheelAndAnEmptyOneIsARefusal) {
  robot::Robot robot;
  OpenCalendarOn(robot, 7);
  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("DailyRewards/Spin");
  const auto before = Wallet();
  robot.Server().Force("POST prize_wheel/spin", server::Fault::Answer(200, WheelAnswer("")));
  robot.Tap("DailyRewards/Spin");
  robot.WaitUntilGone("PrizeWheel");
  // Status 200 without a prize must close the wheel and leave each balance as it was.
  EXPECT_TRUE(Wallet() == before);
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");

  // Two prizes for a wheel of eight slots. The first is the one won, as the callback's 0.5
  // confirms.
  robot.Server().Force(
      "POST prize_wheel/spin",
      server::Fault::Answer(200, WheelAnswer(R"({"id":14,"reward_amount":0.5,"reward_currency":1,"reward_asset_size":2},
                                               {"id":9,"reward_amount":250,"reward_currency":0,"reward_asset_size":0})")));
  bool isShown = false;
  PrizeWheel::SpinPrizeWheel(backend::PrizeWheelPlacementId::DailyReward,
                             {engine::App(), [&](bool isWon, float amount) { isShown = isWon && amount == 0.5f; }});
  robot.WaitFor("PrizeWheel/Slot7");
  for (int slot = 0; slot < 8; ++slot) {
    // The two prizes alternate: even slots show the first, odd slots the second, so slot 7 shows
    // 250.
    EXPECT_EQ(robot.TextOf("PrizeWheel/Slot" + QString::number(slot)), slot % 2 ? "250" : "$0.5") << slot;
  }
  robot.WaitUntilGone("PrizeWheel");
  EXPECT_TRUE(isShown);
  robot.Tap("DailyRewardIcon");
  robot.WaitFor("DailyRewards/Close");
}

// The purchase happens on the server alone, so the client's subscriptions are fetched again. The
// flag makes the card provider ask the server anew the next time it is used.
void BuyMultiplier(robot::Robot& robot) {
  robot.Server().Purchase("small_multiplier");
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  robot.Await(user->SubscriptionStatus->FetchSubscriptions());
  user->ScratchCardProvider->IsForceUpdateRequired = true;
}

TEST(ScratchCard, RubbingItOffShowsTheMultiplierAndOpensTheGame) {
  robot::Robot robot;
  robot.StartAsVeteran();
  BuyMultiplier(robot);
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/Play");
  robot.WaitFor("ScratchCard/Cover");
  // ActivateCanvas keeps the input off while the card opens, so strokes made at once would be
  // lost.
  robot.Wait(0.6f);

  const QPointF centre = robot.CentreOf("ScratchCard/Cover");
  // Six strokes from y = -330 to 320, 130 apart, which together must clear more than the cover's
  // threshold. The third, at -70, is the moment of the picture.
  for (int y = -330; y <= 330; y += 130) {
    robot.Drag(centre + QPointF(-380, y), centre + QPointF(380, y));
    if (y == -70) robot.Screenshot("scratch");
  }
  robot.WaitFor("WinningFrame");
  // The card must show the multiplier the provider holds, not merely some number.
  const int won = backend::ZintoClientApi::StaticClient()->ScratchCardProvider->ActiveScratchValue;
  EXPECT_EQ(robot.TextOf("WinningFrame"), QString::number(won) + "X");
  robot.Wait(0.5f);
  robot.Screenshot("scratch_won");
  robot.WaitForGame();
}

TEST(ScratchCard, AFailedScratchShowsNoCard) {
  robot::Robot robot;
  robot.StartAsVeteran();
  BuyMultiplier(robot);
  robot.Server().Force("PUT scratch_card/scratch", server::Fault::Refuse(9999, 400));
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/Play");
  DismissError(robot);
  // The refusal costs the player the card but not the game, which opens once the error is
  // dismissed.
  robot.WaitForGame();
  EXPECT_FALSE(robot.Sees("ScratchCard"));
}

// The trade game pays no money inside the round, so a card would multiply nothing.
TEST(ScratchCard, AGameThatEarnsNoMoneyLeavesTheCardForTheNext) {
  robot::Robot robot;
  robot.StartAsVeteran();
  BuyMultiplier(robot);
  backend::ScratchCardProvider& provider = *backend::ZintoClientApi::StaticClient()->ScratchCardProvider;
  const int cards = robot.Await(provider.GetScratchCardAmount());
  ASSERT_GT(cards, 0);

  robot.Tap("Card_tradesimulator");
  robot.Tap("EntryPanel/Play");
  // Waits for either outcome, so a card that wrongly appears fails the check below and not the
  // wait.
  robot.WaitUntil("the game or a card", [&] { return robot.IsInGame() || robot.Sees("ScratchCard"); });
  EXPECT_FALSE(robot.Sees("ScratchCard"));
  EXPECT_FALSE(platform::CreatedGameOptions::Current().isGameMultiplierActive);
  // Forces a new fetch, so the count compared comes from the server and not from the earlier
  // answer.
  provider.IsForceUpdateRequired = true;
  EXPECT_EQ(robot.Await(provider.GetScratchCardAmount()), cards);
  robot.WaitForGame();
  robot.Tap("Trade/Pause");
  robot.Tap("PausePanel/Exit");
  robot.WaitFor("GameMoney/Amount");
  EXPECT_FALSE(robot.Sees("GameMoney/Multiplier"));
  robot.LeaveGameEnd();

  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/Play");
  // The card that was kept is offered by the next game that pays money.
  robot.WaitFor("ScratchCard/Cover");
}

TEST(ScratchCard, LosingFramesDifferAsFarAsTheRangeAllows) {
  // A fixed seed makes the deals repeatable.
  engine::Random random(1);
  // The expected number includes the won 3. [1, 10) leaves eight other values for six frames, so 6
  // + 1 = 7; [2, 5) leaves 2 and 4, so 3. The last three ranges offer no other value, so the
  // losing frames all show 4 and the card has 2.
  for (const auto& [min, max, distinct] : {std::tuple{1, 10, 7u}, {2, 5, 3u}, {3, 4, 2u}, {0, 0, 2u}, {9, 1, 2u}}) {
    const ScratchCard card = DealScratchCard(3, min, max, random);
    EXPECT_EQ(std::ranges::count(card.values, 3), 3);
    EXPECT_EQ(std::set(card.values.begin(), card.values.end()).size(), distinct);
  }
}

}  // namespace
}  // namespace rewards
