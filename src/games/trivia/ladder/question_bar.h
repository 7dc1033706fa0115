#pragma once

#include "engine/scene/component.h"
#include "games/trivia/rules/trivia_data.h"

namespace trivia {

// One step of the ladder.
class QuestionBar : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Light { None, Green, Red };
  Q_ENUM(Light)

  SHOWN(int, questionIndex)
  SHOWN(qreal, barWidth)
  SHOWN(bool, isMilestone)
  SHOWN(bool, isPassed)
  SHOWN(bool, showsMoney)
  SHOWN(trivia::QuestionBar::Light, light)
  SHOWN(QString, scoreText)
  AUTHORED(QQuickItem*, highlight)
  AUTHORED(QQuickItem*, label)
  AUTHORED(QObject*, scoreGain)
  AUTHORED(QObject*, scoreLoss)
  AUTHORED(QObject*, greenPop)
  AUTHORED(QObject*, zoomOut)
  AUTHORED(QObject*, endZoomOut)

 public:
  void Initialize(int index, const TriviaData& data);
  void OnNewGameLoad();

  // Puts it back in its place on the ladder, and grows it from nothing.
  engine::Tween OnBarOpened(float delay);
  engine::Tween Highlight(float seconds);
  void QuestionBarPassedAnimation(float questionScore, float seconds);
  // It stays behind on the canvas, and zooms past the viewer.
  void OnTransitionAnimation(QQuickItem* canvas);
  // The same at the end of a game, where its ring stays lit as it goes.
  void OnEndTransitionAnimation(QQuickItem* canvas);
  engine::Routine OnEndColorAnimation(float delay, bool isTrue);

 private:
  QPointer<QQuickItem> ladder_;
  qreal anchorPosY_ = 0;
  float score_ = 0;
};

}  // namespace trivia
