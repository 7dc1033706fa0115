/*
 * Declares the canvas that shows the answers and reports clicks without judging them. The listener
 * of OnCardClicked decides, and calls ShowResult, or OnTimeExpired if no answer came.
 */
#pragma once

#include <vector>

#include "games/trivia/cards/answer_card.h"

namespace trivia {

// The three answer cards.
class QuestionCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(qreal, drop)
  AUTHORED(QQuickItem*, cardsParent)

 public:
  // Over when all the cards have arrived.
  engine::Task<> ActivateCanvas(std::vector<QuestionAnswer> answers, AnswerCard::Guidance guidance,
                                float extraDelay = 0);
  engine::Routine OnQuestionAnsweringCompleted();

  AnswerCard& CorrectCard() const;
  void ShowResult(AnswerCard& clicked);
  void OnFiftyFiftyBoosterClicked();
  void OnTimeExpired() { CorrectCard().mark = AnswerCard::Mark::Missed; }

  engine::Event<AnswerCard*> OnCardClicked;

 protected:
  void OnCreated() override;

 private:
  // Filled in OnCreated from the items below cardsParent, and empty until then.
  std::vector<AnswerCard*> answerCards_;
};

}  // namespace trivia
