#pragma once

#include "games/trivia/rules/question_pools.h"
#include "ui/controls/button.h"

namespace trivia {

class AnswerCard : public ui::Button {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Mark { Plain, Right, Wrong, Missed };
  Q_ENUM(Mark)

  SHOWN(QString, answer)
  SHOWN(trivia::AnswerCard::Mark, mark)
  SHOWN(bool, shines)

 public:
  // On the first play only the right card can be clicked. It gives itself away, unless a booster is being taught.
  enum class Guidance { None, Revealing, Silent };

  engine::Routine ActivateCard(QuestionAnswer content, float fadeDelay, Guidance guidance);
  void Eliminate();

  bool IsCorrect() const { return isCorrect_; }

 private:
  bool isCorrect_ = false;
};

}  // namespace trivia
