#include "backend/providers/survey_provider.h"

#include "backend/api/zinto_client_api.h"

namespace backend {

engine::Task<SurveyProvider::Questions> SurveyProvider::GetSurveys(engine::Callback<const Questions&> onResult) {
  SurveyQuestions.clear();
  const auto result = co_await ZintoClientApi::GetActiveSurveys();
  const Questions questions = result ? result->SurveyQuestions.value_or(Questions()) : Questions();
  SurveyQuestions = questions;
  onResult(questions);
  co_return questions;
}

engine::Task<> SurveyProvider::CheckSurveyAvailability() {
  SurveyQuestions = co_await GetSurveys(SurveyQuestionAction);
  isSurveyAvailable_ = !SurveyQuestions.empty();
  OnSurveyAvailabilityChecked.Raise(isSurveyAvailable_);
}

}  // namespace backend
