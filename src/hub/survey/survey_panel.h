/*
 * Declares the survey panel, whose shown properties follow the one question in progress;
 * PanelActivation and PickSurveyAnswerAsync are the ways in, and both can replace the running
 * routine.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "backend/api/zinto_client_api.h"
#include "ui/controls/button.h"

namespace hub {

// Asks the backend's survey questions one at a time. Closed early, it resumes where it was.
class SurveyPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLoading)
  SHOWN(bool, isQuestionOpen)
  SHOWN(QString, questionText)
  SHOWN(QStringList, answerTexts)
  SHOWN(int, questionCount)
  SHOWN(int, currentQuestionIndex)
  SHOWN(int, selectedAnswerIndex, -1)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(QObject*, popIn)
  AUTHORED(QObject*, popOut)

 public:
  void PanelActivation(bool isActive);

  Q_INVOKABLE void PickSurveyAnswerAsync(int selectedIndex);

 protected:
  void OnCreated() override;

 private:
  engine::Routine Open();
  engine::Routine Close();
  void ShowQuestion();
  engine::Routine ContinueToNextQuestion();
  void FinishSurvey();

  // Kept when the panel closes; empty means that the next opening fetches.
  std::vector<backend::SurveyQuestion> surveyQuestions_;
  // Holds the one routine in progress, so that PanelActivation can stop it.
  engine::Routine flow_;
};

}  // namespace hub
