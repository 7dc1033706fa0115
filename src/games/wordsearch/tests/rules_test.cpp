#include <gtest/gtest.h>
#include <tuple>

#include "games/wordsearch/rules/conditional_reward_controller.h"
#include "games/wordsearch/rules/play_rules.h"
#include "tests/robot/rig.h"

namespace wordsearch {

namespace {

TEST(WordSearchRules, EveryDealCanBeWonHoweverPoorThePool) {
  const BoardData data = BoardData::Load();
  const std::vector<QStringList> pools{
      {"CANDY"}, {"FARTOOLONGAWORD"}, {"STAR", "RATS", "TAR"}, {"ÇİÇEK", "IŞIK", "PLANET"}};
  for (int seed = 0; seed < 400; ++seed) {
    engine::Random random(seed);
    const QStringList words = ChooseWords(
        data, [&](int) { return random.Pick(pools[seed % 4]); }, random);
    ASSERT_EQ(words.size(), seed % 4 == 3 ? 2 : 1);
    std::vector<Session> sessions;
    for (const QString& word : words) sessions.push_back({.word = word});
    sessions.push_back({.word = data.conditionalRewardWord, .isConditionalReward = true});

    Layout layout = PlaceLevelWords(data, sessions, Placement::Free, random);
    DistributeRandomChars(data, 0.5f, layout, random);
    ASSERT_EQ(layout.sessionList.size(), sessions.size());
    EXPECT_FALSE(layout.letters.contains(' '));
    EXPECT_GE(layout.Fillers().size(), 33u);
    for (Session& session : layout.sessionList) {
      EXPECT_EQ(layout.Match(SelectRun(data, session.wordTiles.back(), session.wordTiles.front()).value()), &session);
    }
  }
}

TEST(WordSearchRules, ADragSnapsToARowOrAColumnOutsideTheDeadZone) {
  BoardData data = BoardData::Load();
  const auto end = [&](QPoint target) {
    const auto run = SelectRun(data, data.IndexOf({2, 2}), data.IndexOf(target));
    return run ? data.CellAt(run->back()) : QPoint(-1, -1);
  };
  data.boardHighlightAngle = 20;
  EXPECT_EQ(end({2, 2}), QPoint(2, 2));
  EXPECT_EQ(end({6, 3}), QPoint(6, 2));
  EXPECT_EQ(end({5, 4}), QPoint(-1, -1));
  data.boardHighlightAngle = 50;
  EXPECT_EQ(end({4, 4}), QPoint(4, 2));
  EXPECT_EQ(end({0, 4}), QPoint(2, 4));
}

TEST(WordSearchRules, BonusTimeAndTheStreakAreCapped) {
  BoardClock clock({.streakSessionTime = 20, .successTimeIncrease = 5});
  clock.Advance(2);
  clock.AddWordBonus();
  EXPECT_EQ(clock.Rate(), 1);
  clock.Advance(18);
  clock.AddWordBonus();
  EXPECT_FLOAT_EQ(clock.Rate(), 0.35f);

  Tally tally;
  tally.streakCount = 20;
  EXPECT_FALSE(tally.IncreaseStreak(20));
  EXPECT_EQ(tally.streakCount, 20);
  EXPECT_EQ(tally.maxStreakCount, 21);
}

TEST(WordSearchRules, TheRewardWordComesAtTheDrawnStreak) {
  robot::Rig rig;
  rig.Start();
  ConditionalRewardController rewards;
  engine::Random random;
  random.Script({0.99, 0});
  const ConditionalRewardController::Chances sure{.firstConditionAppearProbability = 100};
  for (int streak = 1; streak < 8; ++streak) EXPECT_EQ(rewards.IsRewardDue(streak, sure, random), streak == 5);
  EXPECT_TRUE(rewards.IsRewardDue(3, sure, random));
  EXPECT_TRUE(rewards.IsRewardDue(3, {}, random));
}

TEST(WordSearchRules, TurkishKeepsItsTwoIs) { EXPECT_EQ(UpperCase("ilık", "tr"), "İLIK"); }

// A Turkish board draws its fillers from its own letters, so that none is foreign to its words.
TEST(WordSearchRules, FillsEachBoardFromItsOwnAlphabet) {
  const BoardData data = BoardData::Load();
  for (const auto& [code, word, alphabet] :
       {std::tuple{"tr", "ÇİÇEK", data.turkishAlphabet}, std::tuple{"en", "CANDY", data.englishAlphabet}}) {
    SCOPED_TRACE(code);
    engine::Random random(3);
    Layout layout = PlaceLevelWords(data, {{.word = word}}, Placement::Free, random);
    DistributeRandomChars(data, 0, layout, random, code);
    for (const QChar letter : layout.letters) EXPECT_TRUE(alphabet.contains(letter)) << QString(letter).toStdString();
  }
  EXPECT_FALSE(data.turkishAlphabet.contains(u'W'));
  EXPECT_TRUE(data.turkishAlphabet.contains(u'Ş'));
}

}  // namespace

}  // namespace wordsearch
