#pragma once

#include <vector>

namespace bingo {

// Cells by their place on the card, counted row by row from 0.
using Line = std::vector<int>;

// The authored rules, from data/bingo.json.
struct BingoData {
  int minScore = 0;
  int maxScore = 0;
  int defaultBingoScore = 0;
  int bingoStreakMultiplier = 0;
  int gameWinTimeReward = 0;
  int minimumRandomNumber = 0;
  int maximumRandomNumber = 0;
  float tier3BoosterDuration = 0;
  // The patterns that count as lines besides the rows and columns.
  std::vector<Line> cinkoStates;

  // What a daub of the newest ball earns on top of `minScore`. It has no lower limit.
  int CalculateExtraScore(float elapsed) const {
    const int fullExtraScore = maxScore - minScore;
    return elapsed <= 0.3 ? fullExtraScore : fullExtraScore - static_cast<int>(elapsed * 60 / 14 * 2);
  }

  // Each further line of one claim is worth more.
  int LineScore(int earlierLines) const { return defaultBingoScore + bingoStreakMultiplier * earlierLines; }

  void Describe(auto& field) {
    field("minScore", minScore)("maxScore", maxScore)("defaultBingoScore", defaultBingoScore);
    field("bingoStreakMultiplier", bingoStreakMultiplier)("gameWinTimeReward", gameWinTimeReward);
    field("minimumRandomNumber", minimumRandomNumber)("maximumRandomNumber", maximumRandomNumber);
    field("tier3BoosterDuration", tier3BoosterDuration)("cinkoStates", cinkoStates);
  }
};

}  // namespace bingo
