#pragma once

#include <QColor>

#include "engine/scene/component.h"

namespace trivia {

// The arc of time left, with the question's falling score under it.
class TimeBar : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(qreal, fill)
  SHOWN(int, score)
  SHOWN(QColor, tint)
  SHOWN(bool, isHurry)
  SHOWN(bool, hasFailed)
  AUTHORED(QObject*, slideIn)
  AUTHORED(QObject*, scorePop)
  AUTHORED(QObject*, slideOut)

 public:
  engine::Routine GetQuestionTimeBar(QColor difficultyColour, float maxScore);
  engine::Routine Leave();

  void SetTimeBar(float rate, bool isImmediate);
  void UpdateQuestionScore(float questionScore);
  void TimeHurryEffect() { isHurry = true; }
  void OnQuestionAnswered(bool isAnswerTrue);
  void OnTimeExpired();
};

}  // namespace trivia
