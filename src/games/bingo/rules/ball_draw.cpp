/*
 * Chooses the next ball, with the tutorial games' first attempts scripted from the card. Draw asks
 * TilesForTutorial for numbers until one is not yet given, then records it; the attempt counter,
 * not the count of balls, sets the place in the script.
 */
#include "games/bingo/rules/ball_draw.h"

#include <algorithm>
#include <ranges>

namespace bingo {
namespace {

constexpr int SECOND_LESSON_ATTEMPT = 3;
constexpr std::size_t CHOICE_COUNT = 4;

int TilesForTutorial(int attempt, const BingoData& data, const Card& card, TutorialStage stage,
                     engine::Random& random) {
  const auto roll = [&] { return random.Int(data.minimumRandomNumber, data.maximumRandomNumber + 1); };
  // Rolled even when a scripted number is returned, so every attempt takes a value from the random
  // source.
  const int candidate = roll();
  if (stage == TutorialStage::SecondGame) {
    constexpr TileKey KEYS[] = {TileKey::O, TileKey::G, TileKey::N};
    // The first three attempts bring the top row's cells 4, 3 and 2.
    return attempt < std::ssize(KEYS) ? card.NumberAt(CellAt(0, KEYS[attempt])) : candidate;
  }
  if (stage != TutorialStage::FirstGame) return candidate;
  switch (attempt) {
    case 0:
      return card.NumberAt(FIRST_LESSON_CELL);
    case 1:
      return card.NumberAt(CellAt(0, TileKey::B));
    case 2:
      return candidate == card.NumberAt(SECOND_LESSON_CELL) ? roll() : candidate;
    case SECOND_LESSON_ATTEMPT:
      return card.NumberAt(SECOND_LESSON_CELL);
    default:
      return candidate;
  }
}

}  // namespace

std::optional<BallDraw::Ball> BallDraw::Draw(const BingoData& data, const Card& card, TutorialStage stage,
                                             engine::Random& random) {
  const auto numbers = std::views::iota(data.minimumRandomNumber, data.maximumRandomNumber + 1);
  // With no number left, the loop below would never end.
  if (std::ranges::all_of(numbers, [this](int number) { return IsGiven(number); })) return std::nullopt;

  // An attempt that finds its number drawn already still uses up its place in the tutorial.
  Ball ball;
  do {
    // The flag survives a retry: if attempt 3 finds its number already given, the ball from a
    // later attempt still brings the lesson.
    ball.bringsSecondLesson |= stage == TutorialStage::FirstGame && attempts_ == SECOND_LESSON_ATTEMPT;
    ball.number = TilesForTutorial(attempts_++, data, card, stage, random);
  } while (IsGiven(ball.number));
  Give(ball.number);
  return ball;
}

bool BallDraw::IsGiven(int number) const { return std::ranges::count(givenBalls_, number) > 0; }

std::vector<int> BallDraw::GetBallsForTier1Booster(const Card& card, engine::Random& random) const {
  std::vector<int> candidates = card.TileNumberList();
  std::erase_if(candidates, [this](int number) { return IsGiven(number); });
  random.Shuffle(candidates);
  // Cut after the shuffle, so each undrawn number has a chance; fewer than four are returned as
  // they are.
  candidates.resize(std::min(candidates.size(), CHOICE_COUNT));
  return candidates;
}

}  // namespace bingo
