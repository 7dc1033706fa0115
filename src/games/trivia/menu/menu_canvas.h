#pragma once

#include <optional>
#include <vector>

#include "games/trivia/menu/question_picker.h"
#include "games/trivia/menu/time_bar.h"
#include "games/trivia/menu/total_score_container.h"
#include "games/trivia/scenery/explanation.h"

namespace trivia {

// The main screen: the counter and the total, the pickers, and the chosen question under its time bar.
class MenuCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, questionNumber, 1)
  SHOWN(bool, isPassingLevel)
  SHOWN(bool, showsHeader)
  SHOWN(bool, showsSettings)
  SHOWN(bool, showsFrame)
  SHOWN(bool, explainsPickers)
  AUTHORED(QQuickItem*, pickerMain)
  AUTHORED(QQuickItem*, questionScoreText)
  AUTHORED(QQuickItem*, scoreParticles)
  AUTHORED(ui::Button*, settingsButton)
  AUTHORED(trivia::TimeBar*, timeBar)
  AUTHORED(trivia::TotalScoreContainer*, totalScoreContainer)
  AUTHORED(trivia::Explanation*, timeExplanation)

 public:
  struct Offer {
    int questionNumber;
    std::vector<QuestionPtr> questions;
    std::optional<int> moneyPicker;
  };

  void Initialize(const TriviaData& data);
  const std::vector<QuestionPicker*>& Pickers() const { return questionPickers_; }

  void OnMenuActivated() { showsHeader = false; }
  void OnGameEnd() { showsHeader = false; }

  // Both give the chosen picker.
  engine::Task<QuestionPicker*> ActivateQuestionPickers(Offer offer);
  engine::Task<QuestionPicker*> ActivateEndlessQuestion(int number, QuestionPtr question);

  // Over when the answer cards may come.
  engine::Task<> QuestionPickedAnimations(QuestionPicker* picker);
  // The points fly into the total; each share is handed over as it lands.
  engine::Task<> CorrectAnswerMoneyAnimations(float score, engine::Callback<int> onLanded);
  void OnQuestionAnsweringCompleted() { timeBar->Leave(); }

 private:
  void ShowHeader(int number);
  engine::Task<> OpenPickers();
  void OnQuestionPickerPicked(QuestionPicker& picker);

  const TriviaData* data_ = nullptr;
  std::vector<QuestionPicker*> questionPickers_;
  engine::Event<QuestionPicker*> onPickerClicked_;
  bool hasPickedEndless_ = false;
};

}  // namespace trivia
