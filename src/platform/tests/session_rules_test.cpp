/*
 * Checks the rules behind duels, rewards, entry fees and words as plain functions and values, with
 * no screen or server. Many tests run through a table of cases placed close to the limits of a
 * rule. Where chance plays a part in the duel rules, random.Script sets the draws beforehand, so
 * that a case has one right result.
 */
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "platform/fees/game_entrance_transactions.h"
#include "platform/free_play/reward_rules.h"
#include "platform/session/duel_rules.h"
#include "platform/words/word_pool.h"
#include "tests/robot/rig.h"

namespace platform {
namespace {

using foundation::GameType;

const std::vector LIMITS{10, 20, 40};

TEST(DuelRules, ARolledWinMustBeEarnedExceptInTheTutorial) {
  // The first duel is the tutorial: with a winning roll, a score of 1 wins at once. The second
  // also needs time, so 34.9 seconds lose and 35 win. A score of 0 loses in both, and a lost roll
  // stays lost even with 999 points.
  const struct {
    int duelCount;
    bool isRolledWin;
    int score;
    double seconds;
    bool isWin;
  } cases[] = {{1, true, 1, 0, true},  {1, true, 0, 99, false}, {2, true, 9, 34.9, false},
               {2, true, 9, 35, true}, {2, true, 0, 99, false}, {2, false, 999, 99, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(duel::SettleWin(c.duelCount, c.isRolledWin, c.score, c.seconds), c.isWin) << "case " << &c - cases;
  }

  engine::Random random;
  // The tutorial leaves the script untouched, so the second call gets 0 and the third 0.01. A draw
  // right on the bound still wins: 0 at 0, and 1 at 100.
  random.Script({0, 0.01, 1});
  EXPECT_TRUE(duel::RollWin(1, 0, random)) << "the tutorial draws nothing";
  EXPECT_TRUE(duel::RollWin(2, 0, random));
  EXPECT_FALSE(duel::RollWin(2, 0, random));
  EXPECT_TRUE(duel::RollWin(2, 100, random));
}

TEST(DuelRules, TheRivalsScoreFitsTheOutcome) {
  // A beaten rival stays below the player. For the losing scores under 40 the rival has at least 5
  // more, so 35 gives 40. Positions 0.0 and 1.0 draw the two ends of the range.
  const struct {
    int score;
    bool isWin;
    int lowest;
    int highest;
  } cases[] = {{1, true, 0, 0},   {8, true, 0, 7},     {9, true, 0, 3},     {20, true, 0, 9},
               {0, false, 5, 39}, {35, false, 40, 40}, {38, false, 43, 43}, {40, false, 50, 1039}};
  for (const auto& c : cases) {
    engine::Random random;
    for (const auto& [position, expected] : {std::pair{0.0, c.lowest}, {1.0, c.highest}}) {
      random.Script({position});
      EXPECT_EQ(duel::RivalScore(c.score, c.isWin, LIMITS, random), expected) << "score " << c.score;
    }
  }
}

TEST(RewardRules, BandsAndLaddersEndOnTheirLastEntry) {
  const std::vector<float> rewards{10, 12, 14, 16, 18};
  // A limit belongs to the band it closes: 10 still earns 10, and 11 earns 12. Above the last
  // limit the last reward counts, so 41 earns 18 and 16 is passed over.
  for (const auto& [score, reward] : {std::pair{0, 0}, {1, 10}, {10, 10}, {11, 12}, {40, 14}, {41, 18}}) {
    EXPECT_EQ(ScoreBandReward(LIMITS, rewards, score), reward) << "score " << score;
  }
  EXPECT_EQ(ScoreBandReward(LIMITS, std::vector<float>{7}, 40), 7);
  EXPECT_EQ(ScoreBandReward(LIMITS, {}, 40), 0);

  for (const auto& [level, reward] : {std::pair{0, 0}, {1, 10}, {5, 18}, {9, 18}}) {
    EXPECT_EQ(LadderReward(rewards, level), reward) << "level " << level;
  }
  EXPECT_EQ(LadderReward({}, 1), 0);
  EXPECT_EQ(SecondsToMidnight(QDateTime({2026, 3, 1}, {23, 58, 30})), 90);
}

TEST(EntranceRules, FeesGrowFromTheFourthEntryAndDuelsStartAnewEachDay) {
  GameEntranceTransactions records;
  for (const int fee : {0, 0, 0, 10, 10, 20, 30, 50, 80}) {
    EXPECT_EQ(EntranceFee(records.Count(GameType::Duel, "Duel", 5)), fee);
    records.Enter(GameType::Duel, "Duel", 5);
  }
  // From 20 on, a fee is the sum of the two before it and would soon overflow; a count this large
  // must still give a positive one.
  EXPECT_GT(EntranceFee(1'000'000), 0);
  EXPECT_EQ(records.Count(GameType::Duel, "Duel", 6), 0);

  records.Enter(GameType::Tournament, "over", 5);
  records.Enter(GameType::Tournament, "on", 5);
  records.DropStale(6, [](const QString& key) { return key == "over"; });
  // A tournament goes on counting on another day: its record keeps day 5 and reaches a count of 2,
  // while the duel of day 5 has been dropped.
  records.Enter(GameType::Tournament, "on", 6);
  EXPECT_EQ(engine::JsonText(engine::ToJson(records)),
            R"({"gameEntranceTransactionList":[{"gameType":2,"gameKey":"on","dayNumber":5,"gameCount":2}]})");
}

TEST(WordPool, CleansItsWordsAndDrawsOnlyThoseNotYetUsed) {
  QStringList words{"it's", "a", "well-known", "COLOUR\r", "ÇİĞDE", "ABCDEFGHIJK", "TOAD"};
  // Fifty copies make this word the likely draw, yet BREAD contains it and so rules it out. In the
  // same way "toads" rules out TOAD whatever the case, and CANDY is then the answer, as it is when
  // no word has the length asked for.
  words += QStringList(50, "read");
  const WordPool pool(words);
  for (const char* word : {"its", "wellknown", "COLOUR", "ÇİĞDE"}) EXPECT_TRUE(pool.IsWordExist(word)) << word;
  for (const char* word : {"a", "colour", "ABCDEFGHIJK"}) EXPECT_FALSE(pool.IsWordExist(word)) << word;

  engine::Random random;
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(pool.ReturnWordByLength(4, {"BREAD"}, random), "TOAD");
  EXPECT_EQ(pool.ReturnWordByLength(4, {"BREAD", "toads"}, random), "CANDY");
  EXPECT_EQ(pool.ReturnWordByLength(7, {}, random), "CANDY");
}

}  // namespace
}  // namespace platform
