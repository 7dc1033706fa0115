/*
 * Loads the board's settings from JSON and answers questions drawn from them: how a direction
 * steps over the grid, where a word may start, which letters may fill gaps and how hard a streak
 * is. The start limits are worked out from the same steps that lay a word's path, so a path begun
 * within them stays on the board. Missing settings and bad indexes mostly lead to a default
 * instead of a failure.
 */
#include "games/wordsearch/rules/board_data.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/io/json.h"

namespace wordsearch {

// The table follows the order of WordDirection, so the two must change together. A negative value
// turns huge as a size_t and fails the same check as one past the end.
QPoint ReturnLetterChange(WordDirection direction) {
  static constexpr std::array<QPoint, 8> STEPS{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
  if (const auto index = static_cast<size_t>(direction); index < STEPS.size()) return STEPS[index];
  engine::log::Error("Argument out of range: direction");
  return {1, 0};
}

bool IsWordDirectionHorizontal(WordDirection direction) {
  return direction != WordDirection::North && direction != WordDirection::South;
}

BoardData BoardData::Load() { return engine::LoadAsset<BoardData>("Wordsearch/data/board.json"); }

QString BoardData::ReturnTutorialWord(int index) const { return tutorialWords.value(index, tutorialWords.value(0)); }

WordDirection BoardData::GetTutorialWordDirection(int index) const {
  if (tutorialWordDirections.empty()) return WordDirection::East;
  return tutorialWordDirections[index >= 0 && index < std::ssize(tutorialWordDirections) ? index : 0];
}

WordDirection BoardData::GetRandomWordDirection(engine::Random& random, bool isMechanicTutorial) const {
  const std::vector<WordDirection>& directions = isMechanicTutorial ? tutorialWordDirections : availableWordDirections;
  if (directions.empty()) return static_cast<WordDirection>(GetRandomNumber(random, 0, 8));
  return directions[GetRandomNumber(random, 0, static_cast<int>(directions.size()))];
}

// A step back along an axis needs room for the word behind its start, a step forward room ahead of it.
int BoardData::ReturnWordMinIndexX(int wordLength, WordDirection direction) const {
  return ReturnLetterChangeX(direction) < 0 ? wordLength - 1 : 0;
}

// On a board 8 wide, a word of 5 going East may start at x 0 to 3, and going West at 4 to 7.
int BoardData::ReturnWordMaxIndexX(int wordLength, WordDirection direction) const {
  return ReturnLetterChangeX(direction) > 0 ? boardWidth - wordLength : boardWidth - 1;
}

int BoardData::ReturnWordMinIndexY(int wordLength, WordDirection direction) const {
  return ReturnLetterChangeY(direction) < 0 ? wordLength - 1 : 0;
}

int BoardData::ReturnWordMaxIndexY(int wordLength, WordDirection direction) const {
  return ReturnLetterChangeY(direction) > 0 ? boardHeight - wordLength : boardHeight - 1;
}

QString BoardData::ReturnExcludedChars(const QString& excludeChars, const QString& languageCode) const {
  const bool isTurkish = languageCode.startsWith("tr", Qt::CaseInsensitive) && !turkishAlphabet.isEmpty();
  // Letters are removed from a copy, so the alphabet in the settings stays whole.
  return QString(isTurkish ? turkishAlphabet : englishAlphabet).removeIf([&](QChar letter) {
    return excludeChars.contains(letter);
  });
}

// Takes the first band whose limit is not below the streak, so the bands must stand in rising
// order. With limits 2 and 5, a streak of 2 gets the first band, and 3 or 9 the second.
StreakScoreDifficulty BoardData::ReturnSessionDifficulty(int streakCount) const {
  for (const StreakScoreDifficulty& band : sessionDifficulties) {
    if (band.maximumStreakCount >= streakCount) return band;
  }
  return sessionDifficulties.empty() ? StreakScoreDifficulty() : sessionDifficulties.back();
}

}  // namespace wordsearch
