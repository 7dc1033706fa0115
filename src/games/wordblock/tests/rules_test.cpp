/*
 * Checks the rules of the board, the points of a joker and the round's clock directly, with no app
 * running. Small made-up dictionaries decide which sideways runs count as words, so each expected
 * answer can be followed by hand.
 */
#include <gtest/gtest.h>

#include "games/wordblock/rules/letter_points.h"
#include "games/wordblock/rules/round_clock.h"

namespace wordblock {
namespace {

constexpr auto ACROSS = WordRotation::Horizontal;
constexpr auto DOWN = WordRotation::Vertical;

// CAT lies in row 4, columns 2 to 4. The dictionary knows only AT and TO, yet DOG may be laid,
// since a word itself is never looked up, only the runs it makes sideways.
Board WithCat() {
  Board board([](const QString& run) { return run == "AT" || run == "TO"; });
  board.PlaceWord({"CAT", 4}, {{4, 2}, ACROSS});
  return board;
}

TEST(WordblockRules, PlacesByTheCrosswordRule) {
  const struct {
    const char* why;
    Candidate word;
    Placement at;
    bool fits;
  } cases[] = {
      {"ends in the last column", {"DOG"}, {{0, 6}, ACROSS}, true},
      {"runs off the side", {"DOG"}, {{0, 7}, ACROSS}, false},
      {"runs off the bottom", {"DOG"}, {{1, 0}, DOWN}, false},
      {"crosses a match", {"BAD"}, {{5, 3}, DOWN}, true},
      {"crosses a mismatch", {"BED"}, {{5, 3}, DOWN}, false},
      {"a joker crosses anything", MakeJoker({}), {{5, 3}, DOWN}, true},
      {"lies on a word", {"CATS"}, {{4, 2}, ACROSS}, false},
      {"runs on from a word", {"DOG"}, {{4, 5}, ACROSS}, false},
      {"makes words sideways", {"TOP"}, {{3, 3}, ACROSS}, true},
      {"makes nonsense sideways", {"TOP"}, {{5, 3}, ACROSS}, false},
  };
  // Every case gets a new board, so their order does not matter.
  for (const auto& test : cases) EXPECT_EQ(WithCat().IsPlaceable(test.word, test.at), test.fits) << test.why;
}

TEST(WordblockRules, AGroupKeepsItsWorthWhileItExplodesAndTakesNoNewWord) {
  Board board = WithCat();
  // COW and TEN both cross CAT and never each other, yet all three end up in one group.
  const WordId cow = board.PlaceWord({"COW", 5}, {{4, 2}, DOWN});
  const WordId ten = board.PlaceWord({"TEN", 6}, {{4, 4}, DOWN});
  EXPECT_EQ(board.State(), BoardState::ExplosionExist);
  EXPECT_TRUE(board.IsPlaceable({"NET"}, {{2, 4}, ACROSS}));
  for (const WordId id : board.Intersections(cow)) board.MarkExploding(id);
  EXPECT_EQ(board.State(), BoardState::ExplosionNonExist);
  EXPECT_FALSE(board.IsPlaceable({"NET"}, {{2, 4}, ACROSS}));
  board.RemovePlacedWord(cow);
  // TEN is still worth 6 times 3 although COW has gone.
  EXPECT_EQ(board.Worth(ten), 18);
}

TEST(WordblockRules, TheNoFitTestTriesFilledCellsAndJokers) {
  Board board([](const QString&) { return false; });
  // With rows of A in every other line, AHA fits downwards from row 8, its H in the empty row,
  // while BOB always meets an A with a wrong letter.
  for (int row = 0; row < Board::SIZE; row += 2) board.PlaceWord({"AAAAAAAAA"}, {{row, 0}, ACROSS});
  EXPECT_TRUE(board.IsGameOver({{"BOB"}}));
  EXPECT_FALSE(board.IsGameOver({{"BOB"}, {"AHA"}}));
  EXPECT_FALSE(board.IsGameOver({MakeJoker({})}));
  EXPECT_EQ(MakeJoker({"WORD", 6}).points, 11);
}

TEST(WordblockRules, TheClockRunsOneStageToATickAndNeverShowsLessThanZero) {
  using enum RoundClock::Tick;
  // From 2.4 the clock falls to 1.4, 0.4 and -0.6. The first tick is already below every
  // threshold, but the stages still come one by one.
  RoundClock clock{2.4f};
  for (const auto tick : {FirstStage, SecondStage, ThirdStage}) EXPECT_EQ(clock.Advance(), tick);
  EXPECT_EQ(clock.ShownSeconds(), 0);
  EXPECT_EQ(clock.Advance(), TimeOut);
  // More time does not bring the stages back.
  clock.timeRemaining = 5;
  EXPECT_EQ(clock.Advance(), Plain);
}

}  // namespace
}  // namespace wordblock
