/*
 * Obtains the server token and sends requests that depend on the app's credentials.
 * AuthenticateWithServer takes the token from its file or from the backend and stores it in the
 * per-run Authentication, from which KitOperation::Prepare reads it through OAuthServerResponse.
 * It must have succeeded once before CheckAppVersion, which is otherwise refused unsent.
 */
#include "backend/kit/corvane_server_api.h"

#include "backend/kit/corvane_client_api.h"
#include "backend/kit/corvane_settings.h"
#include "backend/kit/kit_operation.h"
#include "backend/kit/token_manager.h"

namespace backend {
namespace {

using Paths = CorvaneEndPointsSettings;

// After a success followed by a failed attempt, isAuthenticated is false while token still holds
// the earlier one.
struct Authentication {
  std::optional<OAuthServerResponse> token;
  bool isAuthenticated = false;
};

KitTask<OAuthServerResponse> FetchServerToken() {
  const auto& settings = CorvaneSettings::CorvaneSharedSettings();
  // Without settings the credentials are blank, but hasAllValues is then false and Prepare refuses
  // the operation before anything is sent.
  const CorvaneSharedSettings credentials = settings.value_or(CorvaneSharedSettings{});
  return Run<OAuthServerResponse>({.path = Paths::SERVER_TOKEN_URI,
                                   .form = {{"client_id", credentials.ClientId},
                                            {"client_secret", credentials.ClientSecret},
                                            {"grant_type", credentials.GrantType},
                                            {"username", credentials.UserName},
                                            {"password", credentials.Password},
                                            {"scope", credentials.Scope}},
                                   .signs = KitOperation::Signed::Nothing,
                                   .hasAllValues = settings.has_value()},
                                  {}, {});
}

}  // namespace

engine::Task<bool> CorvaneServerApi::AuthenticateWithServer(engine::Callback<bool> onResult) {
  auto token = co_await GetCachedToken();
  if (!token) {
    token = (co_await FetchServerToken()).reply;
    if (token) TokenManager::EncryptAndSaveToFile(*token, SERVER_INFO_FILE);
  }
  auto& authentication = engine::PerRun<Authentication>();
  authentication.isAuthenticated = token.has_value();
  if (token) authentication.token = token;
  // Runs after the state is set, so the callback can already send requests with the new token.
  onResult(token.has_value());
  co_return token.has_value();
}

bool CorvaneServerApi::IsAuthenticated() { return engine::PerRun<Authentication>().isAuthenticated; }

// The pointer leads into the shared state: the next successful authentication changes the token
// behind it.
const OAuthServerResponse* CorvaneServerApi::OAuthServerResponse() {
  const auto& token = engine::PerRun<Authentication>().token;
  return token ? &*token : nullptr;
}

KitTask<CheckVersionResponse> CorvaneServerApi::CheckAppVersion(CheckVersionRequest request,
                                                                KitSuccess<CheckVersionResponse> onSuccess,
                                                                KitFailure onFailure) {
  return Run({.path = Paths::CHECK_APP_VERSION,
              .form = {{"client-version", request.ClientVersion}},
              .bearer = TokenType::ServerToken},
             onSuccess, onFailure);
}

KitTask<GetPlaidLinkResponse> CorvaneServerApi::GetPlaidLink(GetPlaidLinkRequest,
                                                             KitSuccess<GetPlaidLinkResponse> onSuccess,
                                                             KitFailure onFailure) {
  // The id comes from the login, not from the request. Before a login it is empty, but Prepare
  // then refuses the operation for want of a player.
  return Run({.path = Paths::GET_PLAID_LINK_URL,
              .form = {{"qel_id", CorvaneClientApi::CorvaneId()}},
              .bearer = TokenType::ClientToken,
              .renews = TokenType::ServerToken},
             onSuccess, onFailure);
}

engine::Task<std::optional<OAuthServerResponse>> CorvaneServerApi::GetCachedToken() {
  // The qualified name is needed: inside the class, plain OAuthServerResponse finds the method of
  // that name.
  return TokenManager::GetCachedToken<backend::OAuthServerResponse>(SERVER_INFO_FILE);
}

void CorvaneServerApi::RevokeCachedToken() { TokenManager::DeleteCachedToken(SERVER_INFO_FILE); }

}  // namespace backend
