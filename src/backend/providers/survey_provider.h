#pragma once

#include "backend/api/models/survey.h"
#include "backend/providers/user_provider.h"
#include "engine/time/routine.h"

namespace backend {

// The survey questions that the player has yet to answer.
class SurveyProvider : public UserProvider {
 public:
  using Questions = std::vector<SurveyQuestion>;

  explicit SurveyProvider(User* user) : UserProvider(user) {}

  // Always asks the backend. After a failure there are no questions.
  engine::Task<Questions> GetSurveys(engine::Callback<const Questions&> onResult = {});
  engine::Task<> CheckSurveyAvailability();
  // As of the last check.
  bool IsSurveyAvailable() const { return isSurveyAvailable_; }

  Questions SurveyQuestions;
  // Gets the questions of each check.
  engine::Callback<const Questions&> SurveyQuestionAction;
  engine::Event<bool> OnSurveyAvailabilityChecked;

 private:
  bool isSurveyAvailable_ = false;
};

}  // namespace backend
