/*
 * Turns each typed kit request into a KitOperation, with its path, form, signature and token, and
 * passes it to Run with the caller's callbacks. The three logins go through LogIn, which also
 * stores the player for the run and saves it to a file. StaticClient and CorvaneId read that
 * stored player, and some later operations put its id into their forms. The cached-token calls at
 * the end work on the same file.
 */
#include "backend/kit/corvane_client_api.h"

#include "backend/kit/corvane_settings.h"
#include "backend/kit/kit_operation.h"
#include "backend/kit/token_manager.h"

namespace backend {
namespace {

using Paths = CorvaneEndPointsSettings;

// One per run, and empty until a login succeeds. A later login in the run assigns over the same
// object, so a pointer from StaticClient then shows the new player instead of dangling.
struct Login {
  std::optional<LoginResponse> player;
};

// The order inside keep matters. The player is stored first, so the caller's onSuccess can already
// use StaticClient and CorvaneId, and the file is written after the callback has returned.
KitTask<LoginResponse> LogIn(KitOperation operation, KitSuccess<LoginResponse> onSuccess, KitFailure onFailure) {
  const auto keep = [onSuccess](const LoginResponse& player) {
    engine::PerRun<Login>().player = player;
    onSuccess(player);
    TokenManager::EncryptAndSaveToFile(player, CorvaneClientApi::CLIENT_INFO_FILE);
  };
  // The wrapper is bound to the app object instead of the caller's, since storing the player
  // concerns the whole app. The answer type is spelled out because it cannot be deduced from a
  // braced list.
  return Run<LoginResponse>(std::move(operation), {engine::App(), keep}, std::move(onFailure));
}

}  // namespace

LoginResponse* CorvaneClientApi::StaticClient() {
  auto& player = engine::PerRun<Login>().player;
  return player ? &*player : nullptr;
}

// Empty before a login, so callers need no null check of their own.
QString CorvaneClientApi::CorvaneId() { return IsClientLoggedIn() ? StaticClient()->CorvaneId : QString(); }

KitTask<LoginResponse> CorvaneClientApi::LoginWithCustomId(LoginWithCustomIdRequest request,
                                                           KitSuccess<LoginResponse> onSuccess, KitFailure onFailure) {
  // Without settings the credentials fall back to empty strings, so the operation can still be
  // built. hasAllValues is then false, which tells Run that the form is not complete.
  const auto& settings = CorvaneSettings::CorvaneSharedSettings();
  const CorvaneSharedSettings credentials = settings.value_or(CorvaneSharedSettings{});
  // Signs an explicit list, the client secret followed by the custom id. The secret is in the
  // signature's input but not in the form, which has the client id only.
  return LogIn({.path = Paths::GUEST_LOGIN_URI,
                .form = {{"client_id", credentials.ClientId}, {"custom_id", request.CustomId}},
                .signs = QStringList{credentials.ClientSecret, request.CustomId},
                .bearer = TokenType::ServerToken,
                .hasAllValues = settings.has_value()},
               onSuccess, onFailure);
}

KitTask<LoginResponse> CorvaneClientApi::LoginWithGoogleAccount(LoginWithGoogleRequest request,
                                                                KitSuccess<LoginResponse> onSuccess,
                                                                KitFailure onFailure) {
  return LogIn({.path = Paths::GOOGLE_LOGIN_URI,
                .form = {{"server_auth_token", request.AuthCode}},
                .bearer = TokenType::ServerToken},
               onSuccess, onFailure);
}

// Since this too goes through LogIn, a successful link replaces the stored player and the saved
// file, just as a login does.
KitTask<LoginResponse> CorvaneClientApi::LinkGoogleAccount(LinkGoogleAccountRequest request,
                                                           KitSuccess<LoginResponse> onSuccess, KitFailure onFailure) {
  return LogIn({.path = Paths::GOOGLE_LOGIN_URI,
                .form = {{"server_auth_token", request.AuthCode}, {"custom_id", request.CustomId}},
                .bearer = TokenType::ServerToken},
               onSuccess, onFailure);
}

KitTask<UpdateDisplayNameResponse> CorvaneClientApi::UpdateDisplayName(UpdateDisplayNameRequest request,
                                                                       KitSuccess<UpdateDisplayNameResponse> onSuccess,
                                                                       KitFailure onFailure) {
  // is_onboarded is a fixed value, not taken from the request. The stored player's DisplayName is
  // not updated here, so a caller that shows it has to deal with that in its callback.
  return Run({.path = Paths::UPDATE_DISPLAY_NAME_URI,
              .form = {{"display_name", request.DisplayName}, {"is_onboarded", "0"}},
              .bearer = TokenType::ClientToken},
             onSuccess, onFailure);
}

KitTask<UpdateAvatarIdResponse> CorvaneClientApi::UpdateAvatarId(UpdateAvatarIdRequest request,
                                                                 KitSuccess<UpdateAvatarIdResponse> onSuccess,
                                                                 KitFailure onFailure) {
  return Run({.path = Paths::UPDATE_AVATAR_ID_URI,
              .form = {{"avatar_id", QString::number(request.AvatarId)}},
              .bearer = TokenType::ClientToken},
             onSuccess, onFailure);
}

// Reports for bingo whatever the caller played, and takes the player from the current login, not
// from the request. It also opts out of signing explicitly, since leaving signs out would select
// the operation's default.
KitTask<CorvaneResponseCommon> CorvaneClientApi::SendGameTracker(GameTrackerRequest request,
                                                                 KitSuccess<CorvaneResponseCommon> onSuccess,
                                                                 KitFailure onFailure) {
  return Run({.path = Paths::GAMETRACKER_URI,
              .form = {{"game_id", QString::number(static_cast<int>(foundation::GameName::bingo))},
                       {"qel_id", CorvaneId()},
                       {"data", request.JSON_Data},
                       {"score", QString::number(request.gameScore)}},
              .signs = KitOperation::Signed::Nothing,
              .bearer = TokenType::ClientToken},
             onSuccess, onFailure);
}

KitTask<GetLeaderboardResponse> CorvaneClientApi::GetLeaderBoard(GetLeaderboardRequest request,
                                                                 KitSuccess<GetLeaderboardResponse> onSuccess,
                                                                 KitFailure onFailure) {
  // The page is part of the path and the board's name part of the form: page 2 of a board posts
  // that name to the path ending in 2.
  return Run({.path = Paths::LEADERBOARD_REQUEST_URI + QString::number(request.PageCount),
              .form = {{LeaderboardPayloadFieldName, request.LeaderboardName}},
              .bearer = TokenType::ServerToken},
             onSuccess, onFailure);
}

KitTask<LeaderboardResponseRow> CorvaneClientApi::GetLeaderBoardAroundPlayer(
    GetLeaderboardAroundPlayerRequest request, KitSuccess<LeaderboardResponseRow> onSuccess, KitFailure onFailure) {
  // The form names no player, so the client token is all that says whose row is wanted. With the
  // server token the question would have no subject.
  return Run({.path = Paths::LEADERBOARD_USER_REQUEST_URI,
              .form = {{LeaderboardPayloadFieldName, request.LeaderboardName}},
              .bearer = TokenType::ClientToken},
             onSuccess, onFailure);
}

KitTask<UpdatePlayerStatisticsResponse> CorvaneClientApi::UpdatePlayerStatistics(
    UpdatePlayerStatisticsRequest request, KitSuccess<UpdatePlayerStatisticsResponse> onSuccess, KitFailure onFailure) {
  // Here the id comes from the request, unlike in SendGameTracker, so the caller must pass the id
  // of the player whose score this is.
  return Run({.path = Paths::UPDATE_PLAYER_STATISTICS_REQUEST_URI,
              .form = {{"qel_id", request.QELId},
                       {"score", QString::number(request.MaxScore)},
                       {LeaderboardPayloadFieldName, request.LeaderboardName}},
              .bearer = TokenType::ClientToken},
             onSuccess, onFailure);
}

KitTask<GetAllActiveSessionsResponse> CorvaneClientApi::GetAllActiveSessions(
    GetAllActiveSessionsRequest, KitSuccess<GetAllActiveSessionsResponse> onSuccess, KitFailure onFailure) {
  return Run({.path = Paths::ALL_ACTIVE_SESSIONS_URI, .bearer = TokenType::ServerToken}, onSuccess, onFailure);
}

KitTask<GetWordPoolResponse> CorvaneClientApi::GetWordPool(GetWordPoolRequest request,
                                                           KitSuccess<GetWordPoolResponse> onSuccess,
                                                           KitFailure onFailure) {
  // Sent with the server token while renews names the client token. No other operation in this
  // file sets renews, so bearer and renews should not be merged or swapped here.
  return Run({.path = Paths::WORD_POOL_URI,
              .form = {{"language", request.language}},
              .bearer = TokenType::ServerToken,
              .renews = TokenType::ClientToken},
             onSuccess, onFailure);
}

KitTask<AddPlaidBankAccountResponse> CorvaneClientApi::AddPlaidBankAccount(
    AddPlaidBankAccountRequest request, KitSuccess<AddPlaidBankAccountResponse> onSuccess, KitFailure onFailure) {
  // A reference into the by-value request is enough, because the values are copied into the form
  // before this function returns. That would need another look if it became a coroutine that
  // suspends.
  const PlaidLinkData& link = request.plaidLinkData;
  // Optional values keep an absent value distinct from an empty one until the loop has judged it.
  // The accounts list is flattened to JSON text, since a form field holds a single string.
  const std::pair<const char*, std::optional<QString>> values[] = {
      {"qel_id", CorvaneId()},
      {"account_id", link.account_id},
      {"account_mask", link.account_mask},
      {"account_name", link.account_name},
      {"account_subtype", link.account_subtype},
      {"account_type", link.account_type},
      {"institution_id", link.institution_id},
      {"institution_name", link.institution_name},
      {"link_session_id", link.link_session_id},
      {"accounts", QString::fromUtf8(engine::JsonText(engine::ToJson(link.accounts)))},
      {"public_token", link.public_token},
  };
  KitOperation operation{.path = Paths::CREATE_PLAID_ACCOUNT_URL, .bearer = TokenType::ClientToken};
  // Every name gets a field, present or not. With one of the eleven values absent, the form still
  // has eleven fields, that one empty, and hasAllValues is false. One gap is enough, and a later
  // present value does not set the flag back.
  for (const auto& [name, value] : values) {
    operation.form.emplace_back(name, value.value_or(QString()));
    if (!value) operation.hasAllValues = false;
  }
  return Run(operation, onSuccess, onFailure);
}

// Reads back what LogIn saved, so the type and the file have to match those used there. The result
// is only returned: it does not become the current player, which takes a login.
engine::Task<std::optional<LoginResponse>> CorvaneClientApi::GetCachedToken() {
  return TokenManager::GetCachedToken<LoginResponse>(CLIENT_INFO_FILE);
}

// Removes the file only. The player in memory stays, so StaticClient goes on returning it for the
// rest of the run or until another login.
void CorvaneClientApi::RevokeCachedToken() { TokenManager::DeleteCachedToken(CLIENT_INFO_FILE); }

}  // namespace backend
