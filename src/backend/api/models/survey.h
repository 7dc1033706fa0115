/*
 * Carries survey questions to the player and one chosen answer per request back.
 */
#pragma once

#include "backend/api/models/common.h"

namespace backend {

struct SurveyQuestion {
  int SurveyID = 0;
  int QuestionID = 0;
  QString QuestionText;
  // Two comma-separated lists, matched by position.
  QString AnswerIDs;
  // With ids "4,7" and texts "Yes,No", answer 7 is "No". A comma inside a text would shift the
  // pairs after it.
  QString AnswerTexts;

  void Describe(auto& field) {
    field("survey_id", SurveyID)("question_id", QuestionID)("question_text", QuestionText);
    field("answer_ids", AnswerIDs)("answers", AnswerTexts);
  }
};

struct GetSurveyRequest {};
API_RESPONSE(GetSurveyResponse, std::vector<SurveyQuestion>, SurveyQuestions);

struct CreateSurveyResponseRequest {
  int surveyId = 0;
  int questionId = 0;
  QString answerId;
};
using CreateSurveyResponse = ResponseCommon;

}  // namespace backend
