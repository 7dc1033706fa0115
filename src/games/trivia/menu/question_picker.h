/*
 * Declares the picker as a button whose shown properties carry its state to QML, while the
 * authored animations come from there. Initialize has to run before the stages that read the
 * question.
 */
#pragma once

#include <QColor>

#include "games/trivia/rules/question_pools.h"
#include "ui/controls/button.h"

namespace trivia {

// A hexagon that offers one question, and once chosen grows to show its text.
class QuestionPicker : public ui::Button {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Open until OnQuestionAnswered settles it, and again after Deactivate.
  enum class Outcome { Open, Right, Wrong };
  Q_ENUM(Outcome)

  SHOWN(QColor, tint, Qt::white)
  SHOWN(QString, difficultyTerm)
  SHOWN(QString, categoryTerm)
  SHOWN(QString, icon)
  SHOWN(int, score)
  SHOWN(QString, questionText)
  SHOWN(trivia::QuestionPicker::Outcome, outcome)
  SHOWN(bool, isGuided)
  SHOWN(bool, isEndless)
  SHOWN(bool, showsMoney)
  SHOWN(bool, showsPickedMoney)
  AUTHORED(QObject*, opening)
  AUTHORED(QObject*, scoreSwell)
  AUTHORED(QObject*, scoreSettle)
  AUTHORED(QObject*, toStage)
  AUTHORED(QObject*, reveal)
  AUTHORED(QObject*, swap)
  AUTHORED(QObject*, leaving)

 public:
  void Initialize(QuestionPtr offered, const TriviaData& data, int questionNumber);
  void Deactivate();

  engine::Wait OnPickerOpenAnimation();
  // Counts the label up from the last question's score.
  void ScoreTextEffect(bool isHapticAvailable);
  // Follows the routine, so it is true through the swell as well as the count itself.
  bool IsCounting() const { return scoreCount_.IsRunning(); }
  void StopScoreTextSequence();

  void RealMoneyActivation();
  void RealMoneyIconPicked();

  void OnQuestionPositionedForAnswering();
  void OnQuestionPreparedReadyForAnswering();
  engine::Routine OnChangeBoosterUsed();
  void OnQuestionAnswered(bool isAnswerTrue) { outcome = isAnswerTrue ? Outcome::Right : Outcome::Wrong; }
  // After it was passed over, or answered.
  engine::Routine Leave();

  // Null after Deactivate and from the start of Leave, so test it before use once the picker may
  // have gone.
  QuestionPtr question;
  bool isRealMoneyQuestion = false;

 private:
  engine::Routine CountScore();
  engine::Routine ThrobWhileCounting();

  // The score that the count ends on, cut down to whole points.
  int maxScore_ = 0;
  // Kept so that StopScoreTextSequence can end the routine and the tween it waits for.
  engine::Routine scoreCount_;
  engine::Tween countTween_;
};

}  // namespace trivia
