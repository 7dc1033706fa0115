/*
 * Reads tasks, live events, campaigns and surveys, and reports progress on them. The two
 * operations that report progress, the task status update and the survey answer, share one effect
 * that raises OnTaskProgressReported before onSuccess. Claiming a task raises no event but
 * replaces the wallet. The remaining operations only pass their response on.
 */
#include "backend/api/transport/operation.h"

namespace backend {

namespace {

// Taking ResponseCommon lets the one function serve as the effect for both response types. It
// changes nothing on the User; listeners learn only that task statuses read earlier may no longer
// hold.
void OutdateStatuses(User&, const ResponseCommon&) { ZintoClientApi::OnTaskProgressReported.Raise(); }

}  // namespace

ApiTask<GetLiveEventsResponse> ZintoClientApi::GetLiveEvents(GetLiveEventsRequest,
                                                             ApiSuccess<GetLiveEventsResponse> onSuccess,
                                                             ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "LIVE_EVENTS_URI"}, onSuccess, onFailure);
}

ApiTask<GetAllTasksResponse> ZintoClientApi::GetAllTasks(GetAllTasksRequest request,
                                                         ApiSuccess<GetAllTasksResponse> onSuccess,
                                                         ApiFailure onFailure) {
  // A bool given straight to FormField would pick the int constructor and go out as "1" or "0";
  // JsonField makes it "true" or "false". This is a POST although it fetches, since the flag
  // travels in the body.
  return Perform(
      {.method = POST, .endpoint = "ALL_TASKS_URL", .form = {{"isUserOnboarded", JsonField(request.IsUserOnboarded)}}},
      onSuccess, onFailure);
}

ApiTask<GetUserTaskStatusResponse> ZintoClientApi::GetUserTaskStatus(GetUserTaskStatusRequest,
                                                                     ApiSuccess<GetUserTaskStatusResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "TASK_STATUS_URL"}, onSuccess, onFailure);
}

ApiTask<UpdateUserTaskStatusResponse> ZintoClientApi::UpdateUserTaskStatus(
    UpdateUserTaskStatusRequest request, ApiSuccess<UpdateUserTaskStatusResponse> onSuccess, ApiFailure onFailure) {
  // The event comes before onSuccess, so a callback that looks at the statuses meets listeners
  // that already know of the change.
  return Perform({.method = PUT,
                  .endpoint = "TASK_STATUS_URL",
                  .form = {{"taskGame", request.TaskGame},
                           {"taskType", request.TaskType},
                           {"isUserOnboarded", JsonField(request.IsUserOnboarded)}}},
                 onSuccess, onFailure, {.before = OutdateStatuses});
}

ApiTask<ClaimTaskResponse> ZintoClientApi::ClaimTask(ClaimTaskRequest request, ApiSuccess<ClaimTaskResponse> onSuccess,
                                                     ApiFailure onFailure) {
  // Data of this answer is the wallet itself, which is what TAKE_WALLET expects. It is stored
  // before onSuccess, so the callback can read the new balances from the User.
  return Perform({.method = PUT, .endpoint = "TASK_CLAIM_URL", .form = {{"taskId", request.TaskId}}}, onSuccess,
                 onFailure, {.before = TAKE_WALLET});
}

ApiTask<GetCampaignsResponse> ZintoClientApi::GetActiveCampaigns(GetCampaignsRequest,
                                                                 ApiSuccess<GetCampaignsResponse> onSuccess,
                                                                 ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "CAMPAIGNS_URI"}, onSuccess, onFailure);
}

ApiTask<GetSurveyResponse> ZintoClientApi::GetActiveSurveys(GetSurveyRequest, ApiSuccess<GetSurveyResponse> onSuccess,
                                                            ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "SURVEYS_URI"}, onSuccess, onFailure);
}

// Inside the parameter list the plain name CreateSurveyResponse finds this member function, which
// hides the type, so the type needs its namespace there. The return type stands before the class
// scope is entered and does without.
ApiTask<CreateSurveyResponse> ZintoClientApi::CreateSurveyResponse(CreateSurveyResponseRequest request,
                                                                   ApiSuccess<backend::CreateSurveyResponse> onSuccess,
                                                                   ApiFailure onFailure) {
  // A request carries one answer to one question, so a survey with three questions takes three
  // calls and raises the event three times.
  return Perform(
      {.method = POST,
       .endpoint = "SURVEYS_URI",
       .form = {{"survey_id", request.surveyId}, {"question_id", request.questionId}, {"answer_id", request.answerId}}},
      onSuccess, onFailure, {.before = OutdateStatuses});
}

}  // namespace backend
