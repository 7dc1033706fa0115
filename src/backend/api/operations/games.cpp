/*
 * Sends the requests for tournaments, questions, boosters, game settings and country data. Each
 * method describes its request as a Call, passes it to Perform with the caller's callbacks and
 * returns the resulting task without waiting on it. Registering for a tournament and using a
 * booster also give Perform a .before step that deals with the wallet in the answer. The endpoint
 * strings are names, not addresses.
 */
#include "backend/api/transport/operation.h"

namespace backend {

ApiTask<RegisterTournamentResponse> ZintoClientApi::RegisterTournament(RegisterTournamentRequest request,
                                                                       ApiSuccess<RegisterTournamentResponse> onSuccess,
                                                                       ApiFailure onFailure) {
  // Works on the user that it is handed rather than looking one up, since another sign-in can
  // replace the current user while the request is under way.
  const auto takeWallet = [](User& user, const auto& response) { ReplaceWallet(user, response.GameWallet); };
  // The tournament's id goes out under the key sessionId. The space after Bearer is part of the
  // prefix, as that scheme separates itself from the token with one. This is a plain function, so
  // request is gone once it returns, and the Call must carry whatever the task needs later.
  return Perform({.method = POST,
                  .endpoint = "REGISTER_SESSION_URL",
                  .headers = {ServerToken("Bearer ")},
                  .form = {{"sessionId", request.TournamentId}}},
                 onSuccess, onFailure, {.before = takeWallet});
}

ApiTask<GetQuestionResponse> ZintoClientApi::GetQuestions(GetQuestionRequest request,
                                                          ApiSuccess<GetQuestionResponse> onSuccess,
                                                          ApiFailure onFailure) {
  // Categories go through JsonField to fit into a single form value; the other fields are passed
  // as they are.
  return Perform({.method = POST,
                  .endpoint = "GET_QUESTION_URI",
                  .form = {{"questionsPerDifficulty", request.QuestionsPerDifficulty},
                           {"categories", JsonField(request.Categories)},
                           {"questionType", request.QuestionType},
                           {"language", request.Language}}},
                 onSuccess, onFailure);
}

ApiTask<GetBoosterDataResponse> ZintoClientApi::GetBoosterData(GetBoosterDataRequest,
                                                               ApiSuccess<GetBoosterDataResponse> onSuccess,
                                                               ApiFailure onFailure) {
  // The request parameter has no name because nothing from it is sent. It keeps the signature in
  // line with the other operations.
  return Perform({.method = GET, .endpoint = "GET_BOOSTER_DATA_URI"}, onSuccess, onFailure);
}

ApiTask<PostUseBoosterResponse> ZintoClientApi::PostUseBooster(PostUseBoosterRequest request,
                                                               ApiSuccess<PostUseBoosterResponse> onSuccess,
                                                               ApiFailure onFailure) {
  // Uses the shared TAKE_WALLET step where RegisterTournament has its own lambda. No separate
  // wallet request follows.
  return Perform({.method = POST, .endpoint = "USE_BOOSTER_URI", .form = {{"booster_tier", request.BoosterTier}}},
                 onSuccess, onFailure, {.before = TAKE_WALLET});
}

ApiTask<GetGameSettingsResponse> ZintoClientApi::GetGameSettings(GetGameSettingsRequest,
                                                                 ApiSuccess<GetGameSettingsResponse> onSuccess,
                                                                 ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "GAME_SETTINGS"}, onSuccess, onFailure);
}

ApiTask<GetCountryC2AResponse> ZintoClientApi::GetCountryC2A(GetCountryC2ARequest,
                                                             ApiSuccess<GetCountryC2AResponse> onSuccess,
                                                             ApiFailure onFailure) {
  // No country is sent, so a caller cannot choose one through this method.
  return Perform({.method = GET, .endpoint = "COUNTRY_C2A_URI"}, onSuccess, onFailure);
}

}  // namespace backend
