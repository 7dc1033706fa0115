/*
 * Checks the reward rules as plain functions and values, with no robot, server or window. Task
 * rows, winners, prize icons, countdown and daily bonus are mostly tables of inputs at the edges
 * of each rule. The daily rules take the current time as an argument, so the results don't depend
 * on the real clock. The foil tests rub a picture in memory and read back its pixels or its
 * cleared share.
 */
#include <gtest/gtest.h>

#include "rewards/daily/daily_rules.h"
#include "rewards/jackpot/jackpot_leaderboard_page.h"
#include "rewards/jackpot/jackpot_prizes.h"
#include "rewards/jackpot/jackpot_tasks.h"
#include "rewards/scratch/scratch_rules.h"

namespace rewards {
namespace {

// Without a progress the status stays unset, which is how a task not yet begun looks; isClaimed
// then has no effect.
tasks::BoundTask Task(int id, int count, std::optional<int> progress, bool isClaimed = false) {
  tasks::BoundTask bound{.task = {.Id = id, .CompletionCount = count}};
  if (progress)
    bound.status = tasks::UserTaskStatus{.TaskId = id, .TaskProgress = *progress, .IsTaskClaimed = isClaimed};
  return bound;
}

TEST(TaskRows, ShowProgressUpToTheTargetAndNeverDivideByZero) {
  struct Case {
    tasks::BoundTask bound;
    QString progressText;
    qreal fraction;
    bool isClaimable;
    bool isClaimed;
  };
  // Progress 7 of 5 is cut to 5/5, and a target of 0 counts as full rather than dividing 0 by 0. A
  // claimed task is full but no longer claimable.
  for (const Case& row :
       {Case{Task(1, 5, 7), "5/5", 1, true, false}, Case{Task(2, 5, 2), "2/5", 0.4, false, false},
        Case{Task(3, 5, std::nullopt), "0/5", 0, false, false}, Case{Task(4, 0, 0), "0/0", 1, true, false},
        Case{Task(5, 1, 1, true), "1/1", 1, false, true}}) {
    const TaskRow shown = RowOf(row.bound, "x1", "{0}/{1}");
    EXPECT_EQ(shown.progressText, row.progressText) << row.bound.task.Id;
    EXPECT_DOUBLE_EQ(shown.fraction, row.fraction) << row.bound.task.Id;
    EXPECT_EQ(shown.isClaimable, row.isClaimable) << row.bound.task.Id;
    EXPECT_EQ(shown.isClaimed, row.isClaimed) << row.bound.task.Id;
  }
}

TEST(TaskRows, AreSortedByProgressWithTasksNotBegunLast) {
  // Raw progress decides before the share does: 3 of 4 comes ahead of 1 of 1. Equal progress puts
  // 4 before 3 and 5 before 2, so a stable sort on progress alone, highest first, would fail.
  tasks::BoundTasks bound{Task(1, 3, std::nullopt), Task(2, 5, 1), Task(3, 4, 3), Task(4, 2, 3), Task(5, 1, 1)};
  SortByProgress(bound);
  std::vector<int> order;
  for (const tasks::BoundTask& entry : bound) order.push_back(entry.task.Id);
  EXPECT_EQ(order, (std::vector<int>{4, 3, 5, 2, 1}));
}

TEST(JackpotWinners, RankByPlaceAndShowTheMoneyWon) {
  backend::LeaderboardResponseRow row;
  // The score is in thousandths of a dollar, so 2500 reads $2.5. The place comes from the index, 0
  // giving rank 1, and the row's own Rank of 7 is ignored.
  row.MaxScore = 2500;
  row.Rank = 7;
  const JackpotLeaderboardElement top = ConfigureCell(0, row);
  EXPECT_EQ(top.rank, 1);
  EXPECT_EQ(top.rewardText, "$2.5");
  EXPECT_EQ(top.displayName, "");
}

TEST(JackpotPrizes, IconsGrowAtACentAndPastTenCentsAndAtAHundredAndFiveHundredTokens) {
  using foundation::TransactionCurrency;
  // The edges hold only if compared as floats: 0.01f is slightly below the double 0.01 and 0.1f
  // slightly above the double 0.1, so double limits would put both in the wrong grade.
  const std::tuple<float, TransactionCurrency, int> cases[] = {
      {0.009f, TransactionCurrency::SoftDollar, 0}, {0.01f, TransactionCurrency::SoftDollar, 1},
      {0.1f, TransactionCurrency::SoftDollar, 1},   {0.11f, TransactionCurrency::SoftDollar, 2},
      {99, TransactionCurrency::Zinto, 0},          {100, TransactionCurrency::Zinto, 1},
      {499, TransactionCurrency::Zinto, 1},         {500, TransactionCurrency::Zinto, 2}};
  for (const auto& [amount, currency, grade] : cases) EXPECT_EQ(SetRewardIcon(amount, currency), grade) << amount;
}

TEST(Countdown, DropsWholeDaysAndNeverGoesBelowZero) {
  for (const auto& [seconds, text] : {std::pair<qint64, QString>{-5, "00:00:00"},
                                      {0, "00:00:00"},
                                      {59, "00:00:59"},
                                      {24 * 3600 + 3661, "01:01:01"}}) {
    EXPECT_EQ(CountdownText(seconds), text) << seconds;
  }
}

TEST(DailyRules, DaysAreSpansOfADayFromTheStart) {
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
  // Thirty hours in, day 1 (hours 0 to 24) is over, day 2 (24 to 48) is running and day 3 has not
  // begun. Nine days in, the unclaimed days checked below have passed and can't be claimed late.
  backend::DailyRewardStatusResponse status{.StartDate = now.addSecs(-30 * 3600), .DaysClaimed = std::vector{1}};
  EXPECT_EQ(GetDayStatus(status, 1, now), DayStatus::DayClaimed);
  EXPECT_EQ(GetDayStatus(status, 2, now), DayStatus::DayClaimable);
  EXPECT_EQ(GetDayStatus(status, 3, now), DayStatus::DayUnclaimable);
  status.StartDate = now.addDays(-9);
  for (int day = 2; day <= WHEEL_DAY; ++day) EXPECT_EQ(GetDayStatus(status, day, now), DayStatus::DayUnclaimable);
}

TEST(DailyRules, TheBonusFollowsWhatTheDayPaid) {
  using enum DailyRewardAdType;
  // One kind paid gives that kind's bonus and all three give All; two kinds or nothing give None.
  for (const auto& [claimed, type] : {std::pair{ClaimedAmounts{2.5f, 0, 0}, SoftDollar},
                                      {ClaimedAmounts{0, 100, 0}, Zinto},
                                      {ClaimedAmounts{0, 0, 3}, SkipAds},
                                      {ClaimedAmounts{1, 100, 0}, None},
                                      {ClaimedAmounts{1, 100, 3}, All},
                                      {ClaimedAmounts{}, None}}) {
    EXPECT_EQ(ReturnDailyRewardAdType(claimed), type);
  }
}

QImage Opaque() {
  QImage picture(100, 100, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  return picture;
}

bool IsCleared(const Foil& foil, int x, int y) { return qAlpha(foil.Picture().pixel(x, y)) == 0; }

TEST(Foil, AHeldFingerClearsADiscAndASwipeABand) {
  Foil held(Opaque(), 10);
  held.RubTo({50, 50});
  // A second rub at the same point is a stroke of no length and must still leave a round hole.
  // With radius 10, an offset of (7, 7) is 9.9 away and cleared, while (8, 8) is 11.3 away and
  // kept.
  held.RubTo({50, 50});
  EXPECT_TRUE(IsCleared(held, 50, 50));
  EXPECT_TRUE(IsCleared(held, 57, 57));
  EXPECT_FALSE(IsCleared(held, 58, 58));

  Foil swiped(Opaque(), 5);
  swiped.RubTo({10, 50});
  swiped.RubTo({90, 50});
  for (int x = 10; x <= 90; x += 10) EXPECT_TRUE(IsCleared(swiped, x, 53)) << x;

  Foil lifted(Opaque(), 5);
  lifted.RubTo({10, 50});
  // Lifting ends the stroke, so the next touch starts afresh instead of clearing the line between
  // the two points.
  lifted.Lift();
  lifted.RubTo({90, 50});
  EXPECT_FALSE(IsCleared(lifted, 50, 50));
}

TEST(Foil, IsDoneOnlyBeyondTheThreshold) {
  Foil foil(QImage(10, 10, QImage::Format_ARGB32), 0);
  for (int x = 0; x < 10; ++x) {
    // Radius 0 clears one pixel per touch, and lifting keeps touches from joining up. Seventy of
    // 100 pixels is exactly 70 percent, which is not beyond it; the 71st is.
    for (int y = 0; y < 7; ++y) foil.RubTo({x, y}), foil.Lift();
  }
  EXPECT_FALSE(foil.IsClearedBeyond(70));
  foil.RubTo({0, 7});
  EXPECT_TRUE(foil.IsClearedBeyond(70));
}

}  // namespace
}  // namespace rewards
