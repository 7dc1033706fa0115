#pragma once

#include <optional>

#include "foundation/enums.h"

namespace trivia::tutorial {

enum class Step {
  LadderExplained = 1,
  QuestionPicked,
  TimeExplained,
  FirstAnswer,
  ChangeQuestionUsed,
  CorrectAnswerUsed,
  FiftyFiftyUsed
};

void Report(Step step);

// By the stored flag, so the first play ends at the booster tutorial of its third question.
bool IsFirstPlay();

// Which boosters have been taught. A game reads the flags once, because storing the second also stores the third.
class BoosterLessons {
 public:
  BoosterLessons();

  bool IsDone(foundation::BoosterTier tier) const;
  void SetDone(foundation::BoosterTier tier);
  // A booster opens only after those before it.
  bool IsLocked(foundation::BoosterTier tier) const;
  std::optional<foundation::BoosterTier> DueAt(int question) const;

 private:
  bool isFirstDone_;
  bool isSecondDone_;
  bool isThirdDone_;
};

}  // namespace trivia::tutorial
