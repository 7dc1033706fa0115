/*
 * Runs the survey as one routine at a time, held in flow_: opening, closing or moving on to the
 * next question. Open fetches questions only when none are kept and shows the current one; a
 * picked answer is sent before ContinueToNextQuestion moves on or finishes. The question list and
 * the index outlive a close, and FinishSurvey clears the list so that the next opening asks the
 * backend again.
 */
#include "hub/survey/survey_panel.h"

#include "backend/api/user.h"
#include "backend/providers/survey_provider.h"
#include "engine/text/terms.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/platform_manager.h"

namespace hub {
namespace {

using backend::ZintoClientApi;
using platform::PlatformManager;

constexpr float FOLD_TIME = 0.25f;

backend::SurveyProvider& Surveys() { return *ZintoClientApi::StaticClient()->SurveyProvider; }

// The backend may name a term that this version lacks.
QString SurveyText(const QString& name) {
  const QString key = "Survey/" + name;
  return engine::terms::Has(key) ? engine::terms::Text(key) : QString();
}

}  // namespace

void SurveyPanel::OnCreated() {
  closeButton->OnClick.Listen(this, [this] { PanelActivation(false); });
}

void SurveyPanel::PanelActivation(bool isActive) {
  // The old routine is stopped first, so that an opening still waiting for its questions cannot
  // show one after the panel was closed.
  flow_.Stop();
  flow_ = isActive ? Open() : Close();
}

engine::Routine SurveyPanel::Open() {
  closeButton->SetInteractable(false);
  SetActive(true);
  co_await Play(popIn);
  closeButton->SetInteractable(true);

  if (surveyQuestions_.empty()) {
    isLoading = true;
    surveyQuestions_ = co_await Surveys().GetSurveys();
    currentQuestionIndex = 0;
    isLoading = false;
  }
  if (surveyQuestions_.empty()) co_return co_await Close();
  ShowQuestion();
}

engine::Routine SurveyPanel::Close() {
  PlatformManager::SetEventSystem(false);
  isLoading = false;
  isQuestionOpen = false;
  questionCount = 0;
  answerTexts = QStringList();
  co_await Play(popOut);
  PlatformManager::SetEventSystem(true);
  SetActive(false);
}

void SurveyPanel::ShowQuestion() {
  const backend::SurveyQuestion& question = surveyQuestions_[currentQuestionIndex];
  // Answers without an id are dropped: two ids against three texts leave two. A text whose term is
  // lacking stays as an empty entry, so positions still match the ids.
  QStringList texts = question.AnswerTexts.split(',').mid(0, question.AnswerIDs.split(',').size());
  std::ranges::transform(texts, texts.begin(), &SurveyText);

  questionCount = static_cast<int>(surveyQuestions_.size());
  questionText = SurveyText(question.QuestionText);
  answerTexts = texts;
  selectedAnswerIndex = -1;
  isQuestionOpen = true;
}

void SurveyPanel::PickSurveyAnswerAsync(int selectedIndex) {
  // One answer per question: further picks are ignored until ShowQuestion puts the index back to
  // -1.
  if (!isQuestionOpen || selectedAnswerIndex >= 0) return;
  const backend::SurveyQuestion& question = surveyQuestions_[currentQuestionIndex];
  const QString answerId = question.AnswerIDs.split(',').value(selectedIndex);

  foundation::AnalyticsUtility::SendSurveyCompletedEvent(QString::number(question.QuestionID), answerId,
                                                         question.SurveyID);
  PlatformManager::SetEventSystem(false);
  selectedAnswerIndex = selectedIndex;
  ZintoClientApi::CreateSurveyResponse(
      {.surveyId = question.SurveyID, .questionId = question.QuestionID, .answerId = answerId});
  flow_ = ContinueToNextQuestion();
}

engine::Routine SurveyPanel::ContinueToNextQuestion() {
  co_await RealSeconds(0.75f);
  if (currentQuestionIndex + 1 >= questionCount) co_return FinishSurvey();

  isQuestionOpen = false;
  // 0.375 seconds pass with the question folded before the next one takes its place.
  co_await RealSeconds(FOLD_TIME + FOLD_TIME / 2);
  currentQuestionIndex = currentQuestionIndex + 1;
  ShowQuestion();
  co_await RealSeconds(FOLD_TIME);
  PlatformManager::SetEventSystem(true);
}

void SurveyPanel::FinishSurvey() {
  Surveys().CheckSurveyAvailability();
  surveyQuestions_.clear();
  // Close turns the input back on that PickSurveyAnswerAsync switched off.
  PanelActivation(false);
}

}  // namespace hub
