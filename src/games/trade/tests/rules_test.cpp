/*
 * Checks the trade rules without a screen: the account's exchanges and score, the texts for
 * numbers, the choice of headlines and the scrolling of the chart. The account tests start from
 * the same DATA, set a rate in dollars per coin and trade in percentages of what is held at that
 * moment. Random numbers are scripted where one exact outcome is expected, and seeded where many
 * rounds or rates are tried. Only the last test uses the shipped settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/io/json.h"
#include "engine/text/number_text.h"
#include "games/trade/rules/account.h"
#include "games/trade/rules/chart_rules.h"
#include "games/trade/rules/news_desk.h"

namespace trade {
namespace {

using enum NewsEffect;

constexpr TradeSimulatorData DATA{.startingDollar = 1000,
                                  .transactionScore = 10,
                                  .exchangeRate_Good = 0.4f,
                                  .exchangeRate_VeryGood = 1,
                                  .exchangeRate_Bad = -0.5f,
                                  .exchangeRate_VeryBad = -2};
// The rising numbers from 10 to 100 are the upper bounds of the bands that a draw falls into, and
// a bound belongs to the band beneath it: the tests below find 35 still bad, 36 good and 80
// veryGood.
constexpr NewsSettings NEWS{2.5f, 1, 10, 35, 60, 80, 100, 3};

// The middle of the numbered hundredth, so 36 gives 0.355. Keeping off the edges means that float
// noise cannot push a draw into the next band.
double Draw(int number) { return (number - 0.5) / 100; }

TEST(TradeAccount, ScoresEachTradeAndTheWholeDollarsOfProfit) {
  Account account(DATA, 2.5f);
  // The account starts without coins, so this sale moves nothing and is not among the two trades
  // counted below.
  EXPECT_EQ(account.ExchangeCoinToDollar(100).received, 0);
  EXPECT_EQ(account.ExchangeDollarToCoin(100).received, 400);
  account.ExchangeRate = 3;
  EXPECT_EQ(account.ExchangeCoinToDollar(25).received, 300);
  EXPECT_EQ(account.TransactionAmount, 2);

  // Without coins the worth is the dollars alone. 1049.9 is cut to 1049, a profit of 49, and two
  // trades add 20 to make 69. 950.5 is cut to 950, a loss of 50, and 20 less 50 stops at zero.
  account.CoinAmount = 0;
  for (const auto& [dollars, profit, total] : {std::tuple{1049.9f, 49, 69}, {950.5f, -50, 0}}) {
    account.DollarAmount = dollars;
    EXPECT_EQ(account.CalculateProfitScore(), profit);
    EXPECT_EQ(account.TotalScore(), total);
  }
  // Score holds the points for trades alone; working out the totals above must not change it.
  EXPECT_EQ(account.Score, 20);
}

TEST(TradeAccount, AWholeShareLeavesNeitherCrumbNorDebt) {
  for (const float amount : {902.0f, 911.0f}) {
    Account account(DATA, 1);
    account.DollarAmount = amount;
    account.ExchangeDollarToCoin(100);
    // Compared exactly, because any remainder would still count as money to trade with.
    EXPECT_EQ(account.DollarAmount, 0);
    account.ExchangeCoinToDollar(100);
    EXPECT_EQ(account.CoinAmount, 0);
  }
}

// At a rate that stands still, the sells give back to the cent what the buys took, and holding is neither gain nor
// loss.
TEST(TradeAccount, ARoundTripAtOneRateGivesBackWhatItTook) {
  // Each share is taken of what is left, so 50 and 50 spend three quarters of the dollars. Every
  // list of sells ends with 100, which leaves no coins behind.
  const std::vector<std::vector<float>> buys = {{100}, {50, 50}, {10}, {25, 75}, {75}};
  const std::vector<std::vector<float>> sells = {{100}, {25, 100}, {50, 50, 100}};
  engine::Random random(15);
  std::vector<float> rates = {50.2658005f, 2.5f, 0.123f, 7};
  while (rates.size() < 20'000) rates.push_back(random.Float(45, 55));

  int wrong = 0;
  for (size_t trip = 0; trip < rates.size(); ++trip) {
    Account account(DATA, rates[trip]);
    for (const float share : buys[trip % buys.size()]) account.ExchangeDollarToCoin(share);
    // Taken between the buys and the sells, while coins are held: at an unchanged rate they must
    // be worth just what they cost.
    const bool isEven = account.CalculateDeltaDollar() == 0 && account.CalculateProfitScore() == 0;
    // The sells move on after every five trips while the buys change on each, so 15 trips cover
    // all 15 pairs.
    for (const float share : sells[trip / buys.size() % sells.size()]) account.ExchangeCoinToDollar(share);
    // The total equals the bare score only if the profit adds nothing, so this also catches a
    // round trip that falls a whole dollar short.
    const bool isBack = Settled(account.DollarAmount) == 1000 && DollarText(account.DollarAmount) == "1000" &&
                        account.CoinAmount == 0 && account.TotalScore() == account.Score;
    if (isEven && isBack) continue;
    // Only the first failure is described, as a fault in the rules could otherwise print thousands
    // of lines; the count follows at the end.
    if (++wrong == 1) ADD_FAILURE() << "rate " << rates[trip] << " gives back " << account.DollarAmount;
  }
  EXPECT_EQ(wrong, 0) << "of " << rates.size();
}

// The worth is cut to whole dollars as it stands: what it lacks of the next dollar is no noise to round away.
TEST(TradeAccount, TheWorthIsCutAsItStands) {
  const struct {
    float rate;
    int money;
    int profit;
  } cases[] = {{2.62499f, 1049, 49}, {2.49999f, 999, -1}, {2.5f, 1000, 0}, {2.50001f, 1000, 0}};
  // The 400 coins bought at 2.5 are worth 1049.996 dollars at 2.62499, which is cut to 1049. At
  // 2.49999 they are worth 999.996, so even that small drop costs a whole dollar of profit.
  for (const auto& [rate, money, profit] : cases) {
    Account account(DATA, 2.5f);
    account.ExchangeDollarToCoin(100);
    account.ExchangeRate = rate;
    EXPECT_EQ(account.CalculateTotalMoneyForScore(), money) << rate;
    EXPECT_EQ(account.CalculateProfitScore(), profit) << rate;
  }
}

// However little a trade moves, it moves it and scores; only a share of nothing moves nothing.
TEST(TradeAccount, ATradeOfACrumbMovesItAndScores) {
  // In the second row a tenth of 0.04 dollars, 0.004, buys 0.002 coins at a rate of 2 and leaves
  // 0.036. The last three rows have an empty balance or a share of zero, so they move nothing and
  // count no trade.
  const struct {
    bool isBuy;
    double dollars;
    double coins;
    float rate;
    float share;
    double given;
    double received;
    double dollarsAfter;
    int trades;
  } cases[] = {
      {true, 0.004, 0, 2, 100, 0.004, 0.002, 0, 1},
      {true, 0.04, 0, 2, 10, 0.004, 0.002, 0.036, 1},
      {false, 0, 0.002, 2, 100, 0.002, 0.004, 0.004, 1},
      {false, 0, 10, 0.00002f, 100, 10, 0.0002, 0.0002, 1},
      {false, 0, 0.5, 0.00002f, 10, 0.05, 0.000001, 0.000001, 1},
      {true, 0, 0, 2, 100, 0, 0, 0, 0},
      {false, 5, 0, 2, 100, 0, 0, 5, 0},
      {true, 5, 0, 2, 0, 0, 0, 5, 0},
  };
  for (const auto& [isBuy, dollars, coins, rate, share, given, received, dollarsAfter, trades] : cases) {
    Account account(DATA, rate);
    account.DollarAmount = dollars;
    account.CoinAmount = coins;
    const Exchange exchange = isBuy ? account.ExchangeDollarToCoin(share) : account.ExchangeCoinToDollar(share);
    EXPECT_NEAR(exchange.given, given, 1e-9) << dollars << " " << coins;
    EXPECT_NEAR(exchange.received, received, 1e-9) << dollars << " " << coins;
    EXPECT_NEAR(account.DollarAmount, dollarsAfter, 1e-9) << dollars << " " << coins;
    // A crumb below 1e-9 would pass the check above, so this one tells a balance that is truly
    // empty from one that is nearly so.
    EXPECT_EQ(account.DollarAmount > 0, dollarsAfter > 0) << dollars << " " << coins;
    EXPECT_EQ(account.TransactionAmount, trades) << dollars << " " << coins;
  }
}

// Every part of a sale in a crash still brings something, and counts on the end panel.
TEST(TradeAccount, SalesInPartsAfterACrashScoreEachTime) {
  Account account(DATA, 100);
  account.ExchangeDollarToCoin(100);
  account.ExchangeRate = 0.0003f;
  // The 10 coins are halved at each sale. The first sale brings 5 times 0.0003, or 0.0015 dollars,
  // and the eighth about 0.00001, which must still be more than nothing.
  for (int sale = 0; sale < 8; ++sale) EXPECT_GT(account.ExchangeCoinToDollar(50).received, 0) << sale;
  // One buy and eight sales make nine trades and 90 points. What is left is worth less than a
  // dollar and is cut to zero, so the loss is the whole 1000 and the total stops at zero.
  EXPECT_EQ(account.TransactionAmount, 9);
  EXPECT_EQ(account.Score, 90);
  EXPECT_EQ(account.CalculateProfitScore(), -1000);
  EXPECT_EQ(account.TotalScore(), 0);
}

TEST(TradeAccount, SurvivesACrashedRate) {
  Account account(DATA, 0);
  // At a rate of zero no number of coins would be right, so the buy is refused: the dollars stay
  // and no trade is scored.
  account.ExchangeDollarToCoin(100);
  EXPECT_EQ(account.DollarAmount, 1000);
  EXPECT_EQ(account.Score, 0);

  // 1000 dollars buy 50 million coins here, worth 5 billion dollars at a rate of 100. That is past
  // the largest int, so the total has to stop there.
  account.ExchangeRate = 0.00002f;
  account.ExchangeDollarToCoin(100);
  account.ExchangeRate = 100;
  // Points on top of a profit that is already past the limit must not make the sum wrap round to a
  // negative number.
  account.Score = 2000;
  EXPECT_EQ(account.TotalScore(), INT_MAX);

  // Bought low in crash after crash, the holdings outgrow a float but stay a number.
  for (int crash = 0; crash < 5; ++crash) {
    // The first pass has no dollars to spend and sells the 50 million coins for 5e8. Each of the
    // other four multiplies that by 1e9, which ends near 5e44, far beyond the largest float of
    // about 3.4e38.
    account.ExchangeRate = 1e-8f;
    account.ExchangeDollarToCoin(100);
    account.ExchangeRate = 10;
    account.ExchangeCoinToDollar(100);
  }
  EXPECT_GT(account.DollarAmount, 1e40);
  EXPECT_TRUE(std::isfinite(account.DollarAmount));
  EXPECT_EQ(account.TotalScore(), INT_MAX);
  EXPECT_FALSE(DollarText(account.DollarAmount).contains("Infinity"));
}

TEST(TradeAccount, CoinsAlreadyHeldAreNoGain) {
  Account account(DATA, 2);
  account.ExchangeDollarToCoin(50);
  // The first buy left 250 coins, worth 500 dollars. Were they taken as gained by this second buy,
  // the position would show a profit although the rate has not moved.
  account.ExchangeDollarToCoin(50);
  EXPECT_EQ(account.CalculateDeltaDollar(), 0);
}

TEST(TradeRate, MovesWithinTheBoundsOfItsKindAndBouncesOffZero) {
  const std::tuple<NewsEffect, float, double, float> cases[] = {
      {good, 5, 0, 5.2f}, {good, 5, 1, 5.4f}, {veryGood, 5, 1, 6},
      {bad, 5, 1, 4.75f}, {veryBad, 5, 0, 3}, {bad, 0.3f, 0, 0.00002f},
  };
  for (const auto& [effect, rate, position, target] : cases) {
    engine::Random random;
    // The scripted number places the change between half and the whole of the kind's bound, with 1
    // as the higher end: good adds 0.2 at 0 and 0.4 at 1, while bad takes 0.25 at 1. In the last
    // case 0.3 less 0.5 would fall below zero, so the rate stops at 0.00002.
    random.Script({position});
    EXPECT_NEAR(DrawTargetRate(DATA, rate, effect, random), target, 1e-6);
  }
}

// 750 dollars at this rate buy 115.889149996 coins, a crumb short of a half: the balance reads as the change did.
TEST(TradeTexts, ABalanceReadsAsTheChangeThatMadeIt) {
  // Written in hexadecimal to give the exact float, since the case depends on its last bits.
  // Rounded to eight places first, the coins would become 115.88915 and then read 115.8892.
  Account account(DATA, 0x1.9e305cp+2f);
  const Exchange exchange = account.ExchangeDollarToCoin(75);
  EXPECT_EQ(engine::FormatNumber(exchange.received, "0.0000"), "115.8891");
  EXPECT_EQ(CoinText(account.CoinAmount), "115.8891");
  EXPECT_EQ(DollarText(150.0499999996), "150.0");
  // Here the gap is mere calculation noise, so the amount counts as whole and drops its fraction.
  EXPECT_EQ(DollarText(999.9999999999999), "1000");
}

TEST(TradeTexts, RoundHalvesUpAndDropWholeFractions) {
  // Whole amounts lose their fraction but zero keeps it. 150.25 reads 150.3, where rounding halves
  // to even would give 150.2. The clock cuts part seconds, so 3599.5 reads 59:59 and not 60:00.
  const std::pair<QString, const char*> cases[] = {
      {RateText(1.5f), "1.5"},        {RateText(0.5f), "0.500000"}, {DollarText(150), "150"},
      {DollarText(150.25f), "150.3"}, {DollarText(0), "0.0"},       {CoinText(400), "400"},
      {CoinText(0), "0.0000"},        {ClockText(75), "01:15"},     {ClockText(5), "00:05"},
      {ClockText(599), "09:59"},      {ClockText(600), "10:00"},    {ClockText(3599.5f), "59:59"},
      {DollarText(0.004), "0.0"},     {CoinText(0.002), "0.0020"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text.toStdString(), expected);
}

// The colour follows what the position reads: a gain too small to show is neither gain nor loss.
TEST(TradeTexts, AGainThatReadsNothingIsNeither) {
  const float crumb = -0.00006f;
  const struct {
    float gain;
    const char* text;
    int sign;
  } cases[] = {{0, "0.0", 0},      {crumb, "0.0", 0},    {0.04f, "0.0", 0},  {-0.04f, "0.0", 0},
               {0.05f, "+0.1", 1}, {-0.05f, "-0.1", -1}, {200, "+200.0", 1}, {-12.34f, "-12.3", -1}};
  // The sign comes from the rounded figure: 0.05 reads +0.1 and counts as a gain, while -0.04
  // reads 0.0, without a minus, and counts as neither.
  for (const auto& [gain, text, sign] : cases) {
    EXPECT_EQ(ReadGain(gain).text.toStdString(), text) << gain;
    EXPECT_EQ(ReadGain(gain).sign, sign) << gain;
  }
}

TEST(TradeNews, ALongRunIsBrokenByForceAndANeutralHeadlineRestartsIt) {
  NewsDesk desk(NEWS);
  engine::Random random;
  // The first draw picks the band. A second one is scripted where a turn is forced, to choose
  // between the plain and the strong effect of the other side.
  const auto next = [&](std::initializer_list<double> draws) {
    random.Script(draws);
    return desk.SelectRandomNewsEffect(random);
  };
  for (int count = 0; count < 3; ++count) EXPECT_EQ(next({Draw(36)}), good);
  // Without the restart, the three good headlines before this one would join the veryGood ones
  // after it, and the second of those would already be turned.
  EXPECT_EQ(next({Draw(7)}), neutral);
  for (int count = 0; count < 4; ++count) EXPECT_EQ(next({Draw(80)}), veryGood);
  // Four in a row are let through and the fifth is turned. 36 alone would be good, but the run
  // forces a bad kind, and the second draw of 1 makes it veryBad.
  EXPECT_EQ(next({Draw(36), 1}), veryBad);
  // The forced headline counts as the first of the new run, so three more make four and the next
  // is turned again.
  for (int count = 0; count < 3; ++count) EXPECT_EQ(next({Draw(35)}), bad);
  EXPECT_EQ(next({Draw(100), 0}), good);
}

TEST(TradeNews, TheHeadlineTimeDipsBelowItsMinimumOnce) {
  const NewsDesk desk(NEWS);
  float time = 5;
  // The time is compared with the minimum of 2.5 before the step is taken off: 3 is still above it
  // and becomes 2, and the call after that brings it up to 2.5, where it stays.
  for (const float expected : {4.0f, 3.0f, 2.0f, 2.5f, 2.5f}) EXPECT_EQ(time = desk.Shorten(time), expected);
}

TEST(TradeChart, ScrollsForGoodOnceItHasReachedTheEdge) {
  ChartSettings settings;
  settings.graphicSlidePosX = 5;
  settings.graphicSlidePosY_Positive = 3;
  settings.graphicVerticleSlideAmount = 2;
  ChartWindow window(settings);
  EXPECT_EQ(window.Follow({3, 2}, {4, 3}), QPointF());
  // The line reaches the edge at 5, so the window moves by the step's width of 1, and by 2 in
  // height because 4 is past the limit of 3.
  EXPECT_EQ(window.Follow({4, 3}, {5, 4}), QPointF(-1, -2));
  // The edge stays reached even for a point far before it. The height of 4.5 is shown at 2.5 after
  // the earlier slide, which is within the limit, so nothing moves there.
  EXPECT_EQ(window.Follow({1, 4}, {1.5, 4.5}), QPointF(-0.5, 0));
  // 1.5 would be shown at -0.5, below the frame, so the slide of 2 is taken back.
  EXPECT_EQ(window.Follow({6, 3}, {7, 1.5}), QPointF(-1, 2));
}

// Over whole rounds of the shipped headlines, the part of the line inside the frame stays inside it, low points too.
TEST(TradeChart, TheLineInTheFrameStaysInsideIt) {
  const auto settings = engine::LoadAsset<ChartSettings>("Trade/data/chart.json");
  const auto news = engine::LoadAsset<NewsSettings>("Trade/data/news.json");
  // What the chart's frame shows, in the line's units, as the template draws it.
  constexpr double SHOWN_WIDTH = 968.0 / 150;
  constexpr double SHOWN_HEIGHT = 628.0 / 150;
  constexpr int ROUNDS = 200;
  constexpr int HEADLINES = 25;

  int outside = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    // Seeded with the round's number, so every run of the test sees the same rounds.
    engine::Random random(round);
    NewsDesk desk(news);
    ChartWindow window(settings);
    std::vector<QPointF> points = DrawStartingLine(settings, random);
    QPointF shift;
    for (int headline = 0; headline < HEADLINES; ++headline) {
      const QPointF to = DrawNextPoint(settings, points.back(), desk.SelectRandomNewsEffect(random), random);
      // Follow returns just the latest move; the sum of the moves is what places all the earlier
      // points.
      shift += window.Follow(points.back(), to);
      points.push_back(to);
      const bool isOutside = std::ranges::any_of(points, [&](QPointF point) {
        const QPointF shown = point + shift;
        // Points that have scrolled out sideways are passed over, as their height no longer shows.
        return shown.x() >= 0 && shown.x() <= SHOWN_WIDTH && (shown.y() < 0 || shown.y() > SHOWN_HEIGHT);
      });
      outside += isOutside;
    }
  }
  // Allows 100 of the 5000 headlines, or 2 percent, to leave a visible point outside.
  EXPECT_LE(outside, ROUNDS * HEADLINES / 50);
}

}  // namespace
}  // namespace trade
