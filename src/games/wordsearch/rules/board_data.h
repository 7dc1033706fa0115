#pragma once

#include <QPoint>
#include <QStringList>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/random.h"

namespace wordsearch {

NAMED_ENUM(WordDirection, North = 0, East, South, West, NorthEast, SouthEast, SouthWest, NorthWest);

// From one letter to the next, with y up.
QPoint ReturnLetterChange(WordDirection direction);
inline int ReturnLetterChangeX(WordDirection direction) { return ReturnLetterChange(direction).x(); }
inline int ReturnLetterChangeY(WordDirection direction) { return ReturnLetterChange(direction).y(); }
// Only North and South are not.
bool IsWordDirectionHorizontal(WordDirection direction);

struct StreakScoreDifficulty {
  int maximumStreakCount = 0;
  float streakSessionTime = 20;
  float successTimeIncrease = 0;
  QString streakEffectColor = "white";
  int streakStarEmissionCount = 0;
  float wordCharFoundRate = 0;  // the chance that a filler is a letter of the board's words

  void Describe(auto& field) {
    field("maximumStreakCount", maximumStreakCount)("streakSessionTime", streakSessionTime);
    field("successTimeIncrease", successTimeIncrease)("streakEffectColor", streakEffectColor);
    field("streakStarEmissionCount", streakStarEmissionCount)("wordCharFoundRate", wordCharFoundRate);
  }
};

struct BoardData {
  int totalWordCount = 0;
  int wordMinimumLength = 0;
  int wordMaximumLength = 0;
  int boardWidth = 0;
  int boardHeight = 0;
  float boardHighlightAngle = 0;
  float boardActivationTime = 0;
  float boardDeactivationTime = 0;
  std::vector<WordDirection> availableWordDirections;
  std::vector<WordDirection> tutorialWordDirections;
  QStringList tutorialWords;
  QString conditionalRewardWord;
  float wordFoundMaxScore = 0;
  int maxStreakCount = 0;
  QString englishAlphabet;
  // The fillers of a Turkish board, which would give its words away among letters it does not have.
  QString turkishAlphabet;
  std::vector<StreakScoreDifficulty> sessionDifficulties;

  static BoardData Load();

  // An index outside the list gives the first; an empty list gives no word, and east.
  QString ReturnTutorialWord(int index) const;
  WordDirection GetTutorialWordDirection(int index) const;
  // From the lesson's directions while the drag is taught.
  WordDirection GetRandomWordDirection(engine::Random& random, bool isMechanicTutorial = false) const;
  // Up to, but not including, the maximum.
  static int GetRandomNumber(engine::Random& random, int minimum, int maximum) { return random.Int(minimum, maximum); }
  // Where a word of that length may start, both ends included; the minimum is above the maximum where it cannot.
  int ReturnWordMinIndexX(int wordLength, WordDirection direction) const;
  int ReturnWordMaxIndexX(int wordLength, WordDirection direction) const;
  int ReturnWordMinIndexY(int wordLength, WordDirection direction) const;
  int ReturnWordMaxIndexY(int wordLength, WordDirection direction) const;
  QString ReturnExcludedChars(const QString& excludeChars, const QString& languageCode = {}) const;
  StreakScoreDifficulty ReturnSessionDifficulty(int streakCount) const;

  int TileCount() const { return boardWidth * boardHeight; }
  int IndexOf(QPoint cell) const { return cell.x() * boardHeight + cell.y(); }
  QPoint CellAt(int index) const { return {index / boardHeight, index % boardHeight}; }
  bool Contains(QPoint cell) const {
    return cell.x() >= 0 && cell.x() < boardWidth && cell.y() >= 0 && cell.y() < boardHeight;
  }

  void Describe(auto& field) {
    field("totalWordCount", totalWordCount)("boardWidth", boardWidth)("boardHeight", boardHeight);
    field("wordMinimumLength", wordMinimumLength)("wordMaximumLength", wordMaximumLength);
    field("boardHighlightAngle", boardHighlightAngle)("boardActivationTime", boardActivationTime);
    field("boardDeactivationTime", boardDeactivationTime)("availableWordDirections", availableWordDirections);
    field("tutorialWordDirections", tutorialWordDirections)("tutorialWords", tutorialWords);
    field("conditionalRewardWord", conditionalRewardWord)("wordFoundMaxScore", wordFoundMaxScore);
    field("maxStreakCount", maxStreakCount)("englishAlphabet", englishAlphabet);
    field("turkishAlphabet", turkishAlphabet);
    field("sessionDifficulties", sessionDifficulties);
  }
};

}  // namespace wordsearch
