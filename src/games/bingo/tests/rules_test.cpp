/*
 * Checks the rules of bingo without a screen: the lines of a card, its numbers, the draw of the
 * balls and the points for speed. Cards and draws come from a random source, so the tests check
 * what holds for any of them.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/bingo/rules/ball_draw.h"

namespace bingo {
namespace {

// The states are the lines besides rows and columns: two diagonals without the free cell 12, and
// the four corners.
const BingoData DATA{.minScore = 15,
                     .maxScore = 50,
                     .minimumRandomNumber = 1,
                     .maximumRandomNumber = 75,
                     .cinkoStates = {{0, 6, 18, 24}, {4, 8, 16, 20}, {0, 4, 20, 24}}};

TEST(BingoRules, FindsLinesAndTheCellsThatAreOneToGo) {
  const struct {
    Line daubs;
    int lines;
    Line oneToGo;
  } cases[] = {
      {{0, 1, 2, 3}, 0, {4}},
      {{10, 11, 13}, 0, {14}},
      {{2, 7, 17, 22}, 1, {}},
      {{0, 4, 20, 24}, 1, {}},
      {{0, 1, 2, 3, 4, 5, 10, 15, 20}, 2, {24}},
  };
  engine::Random random;
  // The free cell counts as daubed: 10, 11 and 13 leave only 14 open in the middle row. In the
  // last case 0, 4 and 20 are three corners, so 24 is one to go.
  for (const auto& [daubs, lines, oneToGo] : cases) {
    Card card(DATA.cinkoStates, random);
    for (const int cell : daubs) card.Daub(cell);
    EXPECT_EQ(card.ControlCinkos().completeCount, lines);
    EXPECT_EQ(card.ControlCinkos().oneToGoCells, oneToGo);
  }
}

TEST(BingoRules, ACardHoldsDistinctNumbersInTheirColumns) {
  engine::Random random;
  const Card card(DATA.cinkoStates, random);
  const std::vector<int> numbers = card.TileNumberList();
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 24u);
  for (int cell = 0; cell < CELL_COUNT; ++cell) {
    if (cell != FREE_CELL) EXPECT_EQ(static_cast<int>(DefineBallKey(card.NumberAt(cell))), cell % BOARD_SIZE);
  }
}

TEST(BingoRules, DrawsEachNumberOnceAndThenStops) {
  engine::Random random;
  const Card card(DATA.cinkoStates, random);
  BallDraw draw;
  draw.Give(7);
  // A multiset, so that a number drawn twice would raise the count above 75 - 1 = 74.
  std::multiset<int> drawn;
  while (const auto ball = draw.Draw(DATA, card, TutorialStage::None, random)) drawn.insert(ball->number);
  EXPECT_EQ(drawn.size(), 74u);
  EXPECT_EQ(drawn.count(7), 0u);
  EXPECT_EQ(drawn.count(75), 1u);
}

TEST(BingoRules, TheExtraScoreFallsWithTime) {
  // At first the extra is the whole span, 50 - 15 = 35. It is not held at zero: after 6 seconds it
  // is negative.
  for (const auto& [elapsed, extra] : {std::pair{0.29f, 35}, {0.31f, 33}, {1, 27}, {3.5f, 5}, {6, -16}})
    EXPECT_EQ(DATA.CalculateExtraScore(elapsed), extra) << elapsed;
}

}  // namespace
}  // namespace bingo
