/*
 * Checks how words are chosen and placed, how fillers are drawn, how a drag becomes a run, and how
 * the clock, the streak and the reward word behave. Some tests run on seeds, to show that a rule
 * holds whatever is dealt. Others script the random source with fractions, where 0 takes the first
 * choice and 0.99 the last, so an expected cell or letter follows from a known draw. Board
 * settings come from BoardData::Load, so a change to those can move the expected values.
 */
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
        data, [&](int, const QStringList&) { return random.Pick(pools[seed % 4]); }, random);
    // Only the last pool is expected to give two words; the others give one, even where the sole
    // entry has 15 letters or the entries clash with each other.
    ASSERT_EQ(words.size(), seed % 4 == 3 ? 2 : 1);
    std::vector<Session> sessions;
    for (const QString& word : words) sessions.push_back({.word = word});
    // The reward word takes room on the board as well, so the deal has to fit it beside the chosen
    // words.
    sessions.push_back({.word = data.conditionalRewardWord, .isConditionalReward = true});

    Layout layout = PlaceLevelWords(data, sessions, Placement::Free, random);
    DistributeRandomChars(data, 0.5f, layout, random);
    ASSERT_EQ(layout.sessionList.size(), sessions.size());
    EXPECT_FALSE(layout.letters.contains(' '));
    EXPECT_GE(layout.Fillers().size(), 33u);
    for (Session& session : layout.sessionList) {
      // The run goes from the last tile to the first, so a word must also match when dragged
      // backwards. The pointer is compared, so the match has to be this very session in the
      // layout's list.
      EXPECT_EQ(layout.Match(SelectRun(data, session.wordTiles.back(), session.wordTiles.front()).value()), &session);
    }
  }
}

// Each try at a word draws its direction, then its start; each filler draws a chance and both of its letters.
TEST(WordSearchRules, TheDealMakesItsDrawsInOrder) {
  BoardData data = BoardData::Load();
  // With two directions left, a scripted 0 means East and 0.99 means South.
  data.availableWordDirections = {WordDirection::East, WordDirection::South};
  const auto cell = [&data](int x, int y) { return data.IndexOf({x, y}); };
  engine::Random random;
  // The zeros lay CAT eastward from (0,0). They would put DOG on the same cells, so it is tried
  // again, and the 0.99s send it South from the far corner (6,7) to (6,5).
  random.Script({0, 0, 0, 0, 0, 0, 0.99, 0.99, 0.99});
  Layout layout = PlaceLevelWords(data, {{.word = "CAT"}, {.word = "DOG"}}, Placement::Free, random);
  ASSERT_EQ(layout.sessionList.size(), 2u);
  EXPECT_EQ(layout.sessionList[0].wordTiles, (wordsearch::Run{cell(0, 0), cell(1, 0), cell(2, 0)}));
  EXPECT_EQ(layout.sessionList[1].wordTiles, (wordsearch::Run{cell(6, 7), cell(6, 6), cell(6, 5)}));

  // Three draws go to each filler. 0.4 is under the 0.5 chance, so the first letter draw counts:
  // halfway through CATDOG is D. 0.9 is over it, so the second counts, and its 0 gives B, the
  // first letter that neither word uses.
  random.Script({0.4, 0.5, 0.99, 0.9, 0.99, 0});
  DistributeRandomChars(data, 0.5f, layout, random);
  EXPECT_EQ(layout.letters[cell(0, 1)], u'D');
  EXPECT_EQ(layout.letters[cell(0, 2)], u'B');
}

// A clash is drawn again at its length, after a frame; each draw is told the board's words so far.
TEST(WordSearchRules, AWordThatClashesIsDrawnAgainAtItsLength) {
  const BoardData data = BoardData::Load();
  engine::Random random;
  random.Script({0, 0});
  // TAC is CAT reversed and CATS contains CAT, so both clash. The pool is used up from the front,
  // so a draw too many or too few would show in the lists below.
  QStringList pool{"CAT", "TAC", "CATS", "DOG"};
  std::vector<int> lengths;
  std::vector<QStringList> told;
  WordChooser chooser(data, [&](int length, const QStringList& chosen) {
    lengths.push_back(length);
    told.push_back(chosen);
    return pool.takeFirst();
  });
  std::vector<bool> waits;
  while (!chooser.IsDone()) waits.push_back(chooser.Next(random));
  EXPECT_EQ(chooser.Words(), (QStringList{"CAT", "DOG"}));
  // True asks the caller to wait a frame before the next try; the two clashes give it, the two
  // accepted words do not.
  EXPECT_EQ(waits, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(lengths, std::vector<int>(4, data.wordMinimumLength));
  EXPECT_EQ(told, (std::vector<QStringList>{{}, {"CAT"}, {"CAT"}, {"CAT"}}));
}

TEST(WordSearchRules, ADragSnapsToARowOrAColumnOutsideTheDeadZone) {
  BoardData data = BoardData::Load();
  // Gives the last cell of the run, or (-1,-1) where the drag selects nothing. It reads data by
  // reference, so it follows the changes of angle below.
  const auto end = [&](QPoint target) {
    const auto run = SelectRun(data, data.IndexOf({2, 2}), data.IndexOf(target));
    return run ? data.CellAt(run->back()) : QPoint(-1, -1);
  };
  data.boardHighlightAngle = 20;
  EXPECT_EQ(end({2, 2}), QPoint(2, 2));
  // Four across and one along the other axis is about 14 degrees, within 20 of the row. The next
  // target, three by two, is about 34 degrees and so near neither axis.
  EXPECT_EQ(end({6, 3}), QPoint(6, 2));
  EXPECT_EQ(end({5, 4}), QPoint(-1, -1));
  data.boardHighlightAngle = 50;
  // At 50 the row and column ranges overlap and no dead zone is left. Both 45 degree drags snap,
  // this one to the row and the next to the column.
  EXPECT_EQ(end({4, 4}), QPoint(4, 2));
  EXPECT_EQ(end({0, 4}), QPoint(2, 4));
}

TEST(WordSearchRules, BonusTimeAndTheStreakAreCapped) {
  BoardClock clock({.streakSessionTime = 20, .successTimeIncrease = 5});
  clock.Advance(2);
  // 18 seconds left plus 5 would be 23, which the cap holds at 20, a rate of 1. Later 2 left plus
  // 5 is 7, and 7 / 20 is 0.35.
  clock.AddWordBonus();
  EXPECT_EQ(clock.Rate(), 1);
  clock.Advance(18);
  clock.AddWordBonus();
  EXPECT_FLOAT_EQ(clock.Rate(), 0.35f);

  Tally tally;
  tally.streakCount = 20;
  EXPECT_FALSE(tally.IncreaseStreak(20));
  EXPECT_EQ(tally.streakCount, 20);
  // The maximum counts the step that the cap refused, so it can stand one above the streak.
  EXPECT_EQ(tally.maxStreakCount, 21);
}

TEST(WordSearchRules, TheRewardWordComesAtTheDrawnStreak) {
  robot::Rig rig;
  rig.Start();
  ConditionalRewardController rewards;
  engine::Random random;
  // 0.99 draws a due streak of 5, and the 0 after it draws 3.
  random.Script({0.99, 0});
  const ConditionalRewardController::Chances sure{.firstConditionAppearProbability = 100};
  const auto isDue = [&](int streak, const ConditionalRewardController::Chances& chances) {
    return rewards.IsRewardAvailable(streak, chances, random) && rewards.RewardStreakCount() == streak;
  };
  for (int streak = 1; streak < 8; ++streak) EXPECT_EQ(isDue(streak, sure), streak == 5);
  EXPECT_TRUE(isDue(3, sure));
  // Still due with no chances given: a streak once drawn is kept and not rolled for again.
  EXPECT_TRUE(isDue(3, {}));

  // The last threshold is its own due streak, and draws nothing for it.
  random.Script({0.25});
  EXPECT_TRUE(isDue(20, {.fourthConditionAppearProbability = 100}));
  // The scripted value is still there to take, so the call before used no draw. 0.25 is exact in a
  // float, so plain equality holds.
  EXPECT_EQ(random.Float(0, 1), 0.25f);
}

// Dotted i becomes İ and dotless ı becomes I. Qt's own toUpper ignores the language and would turn
// both into I.
TEST(WordSearchRules, TurkishKeepsItsTwoIs) { EXPECT_EQ(UpperCase("ilık", "tr"), "İLIK"); }

// A Turkish board draws its fillers from its own letters, so that none is foreign to its words.
TEST(WordSearchRules, FillsEachBoardFromItsOwnAlphabet) {
  const BoardData data = BoardData::Load();
  for (const auto& [code, word, alphabet] :
       {std::tuple{"tr", "ÇİÇEK", data.turkishAlphabet}, std::tuple{"en", "CANDY", data.englishAlphabet}}) {
    SCOPED_TRACE(code);
    engine::Random random(3);
    Layout layout = PlaceLevelWords(data, {{.word = word}}, Placement::Free, random);
    // A chance of 0 leaves the word's own letters out of the filler draw, so the alphabet alone
    // supplies them.
    DistributeRandomChars(data, 0, layout, random, code);
    for (const QChar letter : layout.letters) EXPECT_TRUE(alphabet.contains(letter)) << QString(letter).toStdString();
  }
  EXPECT_FALSE(data.turkishAlphabet.contains(u'W'));
  EXPECT_TRUE(data.turkishAlphabet.contains(u'Ş'));
}

}  // namespace

}  // namespace wordsearch
