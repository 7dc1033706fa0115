#pragma once

#include <functional>
#include <vector>

#include "games/trivia/ladder/question_bar.h"
#include "games/trivia/scenery/explanation.h"

namespace trivia {

// The ladder: it climbs a step before each question, and replays the run at the end.
class QuestionBarCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // How far the bars are above the middle of the screen.
  SHOWN(qreal, lift)
  SHOWN(qreal, arrowX)
  SHOWN(QQuickItem*, currentBar)
  AUTHORED(QQuickItem*, bars)
  AUTHORED(QQuickItem*, arrow)
  AUTHORED(QQuickItem*, backdrop)
  AUTHORED(trivia::Explanation*, ladderExplanation)
  AUTHORED(trivia::Explanation*, moneyExplanation)

 public:
  struct Climb {
    int question;
    float lastScore;  // of the question before
    bool isGuided;
  };

  struct Ending {
    int question;
    bool isCleanRun;
    bool isKept;  // no points were lost
    bool waitsForEndless;
  };

  void Initialize(const TriviaData& data, const std::function<bool(int question)>& isMoneyQuestion);
  void OnNewGameLoad();

  engine::Task<> OnMenuActivated(Climb climb);
  // Over when the ladder has gone, or has sunk and dimmed to wait for the endless popup's answer.
  engine::Task<> OnGameEnd(Ending ending);
  // The two answers of that popup.
  void NewQuestionAsked() { SetActive(false); }
  engine::Task<> FinishGameNormally(int question);

 private:
  QuestionBar* Bar(int question) const;
  engine::Tween OpenBars(bool isFromTheTop);
  engine::Tween LiftTo(qreal height, float seconds, QEasingCurve::Type easing = QEasingCurve::OutCubic);
  void FadeBars(qreal opacity);

  engine::Task<> ShowFirstStep(bool isGuided);
  engine::Task<> ClimbOneStep(Climb climb);
  engine::Task<int> ReplayRun(int question, bool isKept);
  engine::Task<> FlyAway(int question, bool isGameEnd);
  engine::Task<> ZoomThrough(int question, bool isGameEnd);

  const TriviaData* data_ = nullptr;
  std::vector<QuestionBar*> questionBars_;
};

}  // namespace trivia
