#pragma once

#include <optional>

#include "games/bingo/rules/card.h"

namespace bingo {

enum class TutorialStage { None, FirstGame, SecondGame };

// The first game starts with the three cells above these daubed, and teaches with the two.
constexpr int FIRST_LESSON_CELL = CellAt(3, TileKey::O);
constexpr int SECOND_LESSON_CELL = CellAt(4, TileKey::O);

// Which numbers count as drawn, and which comes next.
class BallDraw {
 public:
  struct Ball {
    int number = 0;
    bool bringsSecondLesson = false;
  };

  // Nothing once every number counts as drawn.
  std::optional<Ball> Draw(const BingoData& data, const Card& card, TutorialStage stage, engine::Random& random);

  void Give(int number) { givenBalls_.push_back(number); }
  bool IsGiven(int number) const;

  // Every drawn number is taken off, whether the card has it or not.
  int GetRemainingNumberCount() const { return TILE_COUNT - static_cast<int>(givenBalls_.size()); }
  // Up to four of the card's undrawn numbers.
  std::vector<int> GetBallsForTier1Booster(const Card& card, engine::Random& random) const;

 private:
  std::vector<int> givenBalls_;
  int attempts_ = 0;
};

}  // namespace bingo
