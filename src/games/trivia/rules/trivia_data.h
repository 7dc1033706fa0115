/*
 * Holds the settings of the trivia game as plain data, together with the questions asked of them.
 * Each struct lists its members in Describe, where a visitor meets them by name, and TriviaData
 * gathers the rows of the others. Once it is filled, the const methods find a row by difficulty,
 * category or question number and derive scores, checkpoints and bar positions from it.
 */
#pragma once

#include <QString>
#include <vector>

#include "engine/core/named_enum.h"

namespace trivia {

// Counting starts at 1, so a value-initialised Difficulty{} is 0 and equals no named member.
NAMED_ENUM(Difficulty, Easy = 1, Medium, Hard);
NAMED_ENUM(Category, Art = 1, Biology, Entertainment, Food, GeneralCulture, Geography, History, Literature, Movie,
           Music, Science, Sport, Technology);

struct CategoryData {
  Category category{};
  QString categoryKeyName;
  QString easyIcon;
  QString mediumIcon;
  QString hardIcon;

  // Empty, with an error in the log, for a value outside the three difficulties.
  QString ReturnIcon(Difficulty difficulty) const;

  // Calls to field can be chained because each gives back something callable. A new member has to
  // be named here too, or the visitor passes it by.
  void Describe(auto& field) {
    field("category", category)("categoryKeyName", categoryKeyName);
    field("easyIcon", easyIcon)("mediumIcon", mediumIcon)("hardIcon", hardIcon);
  }
};

struct DifficultyData {
  Difficulty difficulty{};
  QString difficultyNameKey;
  QString colour;
  QString levelSound;
  // What the first question pays at this difficulty; scoreIncrease is added once for each question
  // after it.
  float startScore = 0;
  float scoreIncrease = 0;

  void Describe(auto& field) {
    field("difficulty", difficulty)("difficultyNameKey", difficultyNameKey)("colour", colour)("levelSound", levelSound);
    field("startScore", startScore)("scoreIncrease", scoreIncrease);
  }
};

struct QuestionBarInformation {
  int questionIndex = 0;
  float barWidth = 0;
  float anchorPosY = 0;

  void Describe(auto& field) { field("questionIndex", questionIndex)("barWidth", barWidth)("anchorPosY", anchorPosY); }
};

// data/trivia.json. The ladder's replay and the money questions count on ten questions with checkpoints 1, 3 and 6.
struct TriviaData {
  int totalQuestionCount = 0;
  float timePerQuestion = 0;
  // Question numbers counted from 1, the checkpoints of the ladder.
  std::vector<int> passingLevels;
  std::vector<QuestionBarInformation> questionBarInformation;
  std::vector<DifficultyData> difficulties;
  std::vector<CategoryData> categories;
  QString youCanDoBetterKey;
  QString inspiringKey;
  QString impressiveKey;
  QString perfectKey;

  // Null when there is none.
  const DifficultyData* ReturnDifficultyData(Difficulty difficulty) const;
  const CategoryData* ReturnCategoryData(Category category) const;

  float ReturnQuestionMaxScore(Difficulty difficulty, int question) const;
  // Whether a right answer to it banks the points.
  bool IsPassingAvailable(int question) const;
  // A checkpoint or the last question: those look golden.
  bool IsMilestone(int question) const { return IsPassingAvailable(question) || question == totalQuestionCount; }
  // The term of the end text.
  QString ReturnEndString(int question) const;
  QuestionBarInformation ReturnBarInformation(int question) const;
  // Half the bar's width plus a fixed 90, so a width of 200 gives 190. A question without a row
  // uses the first row's width.
  float ReturnArrowAnchorPosX(int question) const { return ReturnBarInformation(question).barWidth * 0.5f + 90; }

  void Describe(auto& field) {
    field("totalQuestionCount", totalQuestionCount)("timePerQuestion", timePerQuestion)("passingLevels", passingLevels);
    field("questionBarInformation", questionBarInformation)("difficulties", difficulties)("categories", categories);
    field("youCanDoBetterKey", youCanDoBetterKey)("inspiringKey", inspiringKey);
    field("impressiveKey", impressiveKey)("perfectKey", perfectKey);
  }
};

}  // namespace trivia
