/*
 * Plays trade rounds through a robot that taps and reads items by path, and checks what the player
 * sees and which events go out at the end. Where a test needs a known rate, it finds the
 * GameManager below the "Trade" item and sets the account's rate directly, then trades through the
 * buttons. The fixture starts the robot as a veteran before each test, and the bot plays through
 * that same robot.
 */
#include <gmock/gmock.h>

#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "games/trade/round/game_manager.h"
#include "games/trade/rules/news_desk.h"
#include "games/trade/tests/trade_bot.h"
#include "tests/robot/robot.h"

namespace trade {
namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_tradesimulator_end";

class Trade : public testing::Test {
 protected:
  void SetUp() override { robot.StartAsVeteran(); }

  std::string Text(const char* path) { return robot.TextOf(path).toStdString(); }

  void Pause() {
    robot.Tap("Trade/Pause");
    robot.WaitFor("PausePanel");
  }

  void FollowTheNews() {
    bot.FollowTheNews([this] {
      if (Text("Trade/Time").ends_with("00:12")) robot.Screenshot("trade-late");
    });
  }

  robot::Robot robot;
  // Holds a reference to the robot above, so it has to be declared after it.
  Bot bot{robot};
};

TEST_F(Trade, AnUntouchedRoundEndsASecondAfterZeroWithNothing) {
  robot.OpenFreeGame(GameName::tradesimulator);
  robot.WaitFor("Trade/Time");
  EXPECT_THAT(Text("Trade/Time"), testing::EndsWith("01:00"));
  EXPECT_EQ(Text("Dollars/Amount"), "1000");
  EXPECT_EQ(Text("Coins/Amount"), "0");
  robot.Wait(0.9f);
  EXPECT_FALSE(robot.CanTap("Sell") || robot.Sees("Headline"));
  robot.WaitFor("Headline", 0.5f);

  robot.WaitUntil(
      "zero", [&] { return Text("Trade/Time").ends_with("00:00"); }, 62);
  robot.Wait(0.9f);
  // Together with the next wait, this pins the reckoning to between 0.9 and 1.2 seconds after the
  // clock reads zero.
  EXPECT_FALSE(robot.Sees("Reckoning"));
  robot.WaitFor("Reckoning", 0.3f);
  EXPECT_FALSE(robot.CanTap("Trade/Pause"));
  robot.WaitFor("Total/Figure");
  for (const char* figure : {"Trades/Figure", "Profit/Figure", "Total/Figure"}) EXPECT_EQ(Text(figure), "0");
  robot.LeaveGameEnd();
  EXPECT_EQ(robot.Events().Last(END_EVENT).Get<int>("game_duration"), 60);
}

TEST_F(Trade, ATradeShowsWhatItMoved) {
  robot.OpenFreeGame(GameName::tradesimulator);
  Account& account = engine::FindBelow<GameManager>(robot.WaitFor("Trade")).at(0)->account;
  account.ExchangeRate = 2.5f;
  robot.Tap("Share100");
  robot.Tap("Buy");
  // The 400 coins bought at 2.5 for 1000 dollars are now worth 1200, which is the +200.0 that the
  // position reads below.
  account.ExchangeRate = 3;
  robot.Wait(0.6f);
  robot.Screenshot("trade-bought");
  EXPECT_EQ(Text("Dollars/Change"), "-1000.0");
  EXPECT_EQ(Text("Coins/Change"), "+400.0000");
  EXPECT_EQ(Text("Dollars/Amount"), "1000");
  EXPECT_EQ(Text("Position"), "+200.0");
  EXPECT_TRUE(robot.Sees("BuyMarker"));
  EXPECT_FALSE(robot.CanTap("Buy"));

  // A quarter of the 400 coins is 100, which bring 300 dollars at a rate of 3 and leave 300 coins.
  robot.Tap("Share25");
  robot.Tap("Sell");
  robot.Wait(0.3f);
  EXPECT_EQ(Text("Dollars/Change"), "+300.0");
  EXPECT_EQ(Text("Dollars/Amount"), "300");
  EXPECT_EQ(Text("Coins/Amount"), "300");
  EXPECT_FALSE(robot.Sees("Position"));
}

class TradeIn : public Trade, public testing::WithParamInterface<const char*> {};

// A small holding sold after a crash brings less than a tenth of a dollar, and still shows as a gain and scores.
TEST_P(TradeIn, ASmallSaleAfterACrashShowsAsAGain) {
  engine::terms::SetLanguage(GetParam());
  robot.OpenFreeGame(GameName::tradesimulator);
  GameManager& round = *engine::FindBelow<GameManager>(robot.WaitFor("Trade")).at(0);
  // A tenth of 1000 dollars buys one coin at this rate. Sold at 0.00002, the coin brings 0.00002
  // dollars, which reads as zero to one decimal but keeps its plus sign.
  round.account.ExchangeRate = 100;
  robot.Tap("Share10");
  robot.Tap("Buy");
  robot.Wait(0.2f);
  round.account.ExchangeRate = 0.00002f;
  // The shown rate is a field of its own, so it is set along with the account's.
  round.rateText = RateText(round.account.ExchangeRate);
  robot.Tap("Share100");
  robot.Tap("Sell");
  robot.Wait(0.35f);
  robot.Screenshot(QString("trade-crash-sale-") + GetParam());
  // Accepts a point or a comma, since the decimal sign may follow the language.
  EXPECT_THAT(Text("Dollars/Change"), testing::MatchesRegex(R"(\+0[.,]0)"));
  EXPECT_EQ(robot.Find("Dollars")->property("changeSign").toInt(), 1);
  EXPECT_EQ(round.account.TransactionAmount, 2);
}

INSTANTIATE_TEST_SUITE_P(, TradeIn, testing::Values("English", "Turkish"),
                         [](const auto& language) { return std::string(language.param); });

TEST_F(Trade, FollowingTheNewsPaysInATournament) {
  robot.OpenTournament(GameName::tradesimulator);
  FollowTheNews();
  robot.WaitFor("Total/Figure");
  robot.Wait(0.5f);
  robot.Screenshot("trade-end");
  const int total = robot.TextOf("Total/Figure").toInt();
  EXPECT_GT(robot.TextOf("Profit/Figure").toInt(), 0);
  // Ten points for each trade plus the profit. The sum holds as it stands because the profit was
  // just found to be above zero; a loss could be cut off at a total of zero.
  EXPECT_EQ(total, 10 * robot.TextOf("Trades/Figure").toInt() + robot.TextOf("Profit/Figure").toInt());
  robot.WaitFor("TournamentEnd");
  EXPECT_EQ(robot.TextOf("TournamentEnd/Score").toInt(), total);
}

TEST_F(Trade, TheClockRunsUnderThePausePanelButNotInTheBackground) {
  robot.OpenFreeGame(GameName::tradesimulator);
  // These 100 seconds in the background are longer than a whole round, yet must not show in the
  // duration below.
  robot.Minimise(100);
  for (int pause = 0; pause < 2; ++pause) {
    Pause();
    robot.Wait(3);
    robot.Tap("PausePanel/Continue");
  }
  Pause();
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();
  robot.Wait(10);

  ASSERT_EQ(robot.Events().Count(END_EVENT), 1);
  const auto& event = robot.Events().Last(END_EVENT);
  EXPECT_EQ(event.Get<QString>("end_condition"), "exit");
  EXPECT_EQ(event.Get<int>("pause_count"), 3);
  // Two pauses of 3 seconds make 6, and the taps and panels around them add the rest. A clock that
  // stopped under the panel would come out well short of that.
  EXPECT_NEAR(event.Get<int>("game_duration"), 8, 2);
}

TEST_F(Trade, ADuelLeftDuringTheHandOverEndsOnce) {
  robot.OpenDuel(GameName::tradesimulator);
  Pause();
  // The round runs out beneath the open pause panel, so the exit below arrives when the end is
  // already under way and must not send a second event.
  robot.WaitFor("Total/Figure", 70);
  robot.Wait(1);
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();
  robot.Wait(3);
  EXPECT_EQ(robot.Events().Count("game_1v1_tradesimulator_end"), 1);
}

TEST_F(Trade, EveryHeadlineIsWrittenInBothLanguages) {
  NewsDesk desk({0, 0, 20, 40, 60, 80, 100, 3});
  desk.GetAllNewsTexts();
  QSet<QString> texts;
  for (int draw = 0; draw < 5000; ++draw) {
    const QString& term = desk.GetRandomNewsInfo(engine::PlayRandom()).term;
    for (const char* language : {"English", "Turkish"}) texts.insert(engine::terms::TextIn(language, term));
  }
  // That is 200 headlines in two languages. Two texts that read alike would lower the count, and
  // 5000 draws are plenty to meet every headline.
  EXPECT_EQ(texts.size(), 400);
}

}  // namespace
}  // namespace trade
