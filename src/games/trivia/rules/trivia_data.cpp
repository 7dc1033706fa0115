/*
 * Looks up rows of the trivia settings and works out what depends on a question's number. The row
 * lookups share one linear search but differ in how a miss ends: with a null pointer, with a
 * logged error and a zero, or with a fallback row.
 */
#include "games/trivia/rules/trivia_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace trivia {
namespace {

// The pointer leads into the vector, so it holds only while the rows stay unchanged. Of
// duplicates, the first wins.
template <class Row, class Key>
const Row* Find(const std::vector<Row>& rows, Key Row::*field, Key key) {
  const auto row = std::ranges::find(rows, key, field);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

QString CategoryData::ReturnIcon(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::Easy:
      return easyIcon;
    case Difficulty::Medium:
      return mediumIcon;
    case Difficulty::Hard:
      return hardIcon;
  }
  engine::log::Error("Argument out of range: difficulty");
  return {};
}

const DifficultyData* TriviaData::ReturnDifficultyData(Difficulty difficulty) const {
  return Find(difficulties, &DifficultyData::difficulty, difficulty);
}

const CategoryData* TriviaData::ReturnCategoryData(Category category) const {
  return Find(categories, &CategoryData::category, category);
}

// Questions count from 1, so the first pays startScore alone. There is no upper limit: a start of
// 300 and an increase of 60 give question 11 a worth of 300 + 60 × 10 = 900.
float TriviaData::ReturnQuestionMaxScore(Difficulty difficulty, int question) const {
  if (const DifficultyData* data = ReturnDifficultyData(difficulty))
    return data->startScore + data->scoreIncrease * static_cast<float>(question - 1);
  engine::log::Error("Argument out of range: difficulty");
  return 0;
}

bool TriviaData::IsPassingAvailable(int question) const {
  return std::ranges::find(passingLevels, question) != passingLevels.end();
}

QString TriviaData::ReturnEndString(int question) const {
  if (question < 1 || question > 9) return perfectKey;
  return question <= 3 ? youCanDoBetterKey : question <= 6 ? inspiringKey : impressiveKey;
}

// A question without a row of its own gets the first row, and an empty table gives zeros.
QuestionBarInformation TriviaData::ReturnBarInformation(int question) const {
  if (const auto* bar = Find(questionBarInformation, &QuestionBarInformation::questionIndex, question)) return *bar;
  return questionBarInformation.empty() ? QuestionBarInformation() : questionBarInformation.front();
}

}  // namespace trivia
