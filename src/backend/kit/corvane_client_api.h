/*
 * Declares the requests made on the player's behalf and the login they share through StaticClient.
 * A login comes first: KitOperation::Prepare takes the bearer token from StaticClient when an
 * operation asks for ClientToken, and refuses the operation with an error text while that is null.
 * Where CorvaneHTTP::MakeApiCall runs a request, its outcome reaches both the callbacks and the
 * awaited result, so a caller can use either. A 401 on a call whose TokenType is ClientToken
 * deletes the cached login and asks the player to sign in, and that call is not sent again.
 */
#pragma once

#include <optional>

#include "backend/kit/client_models.h"

namespace backend {

// The player's side of the kit.
//
//   const auto page = co_await CorvaneClientApi::GetLeaderBoard({.LeaderboardName = name, .PageCount = 1});
//   if (page) Show(page->Data);
class CorvaneClientApi {
 public:
  // This must differ from CorvaneServerApi::SERVER_INFO_FILE, or revoking one token would delete
  // the other's file as well.
  static constexpr char CLIENT_INFO_FILE[] = "corvaneClientInfo.dat";
  static constexpr char LeaderboardPayloadFieldName[] = "tournament_name";

  // The logged-in player: null before the first login, and overwritten by each later one.
  static LoginResponse* StaticClient();
  // Stays true after RevokeCachedToken, which leaves the login in memory, so it tells that a login
  // took place and not that the backend still accepts its token.
  static bool IsClientLoggedIn() { return StaticClient() != nullptr; }
  // Empty before the first login.
  static QString CorvaneId();

  // In CorvaneHTTP::MakeApiCall, an onSuccess that throws a std::exception turns the request into
  // a failure, and onFailure then gets the exception's text.
  static KitTask<LoginResponse> LoginWithCustomId(LoginWithCustomIdRequest request,
                                                  KitSuccess<LoginResponse> onSuccess = {}, KitFailure onFailure = {});
  static KitTask<LoginResponse> LoginWithGoogleAccount(LoginWithGoogleRequest request,
                                                       KitSuccess<LoginResponse> onSuccess = {},
                                                       KitFailure onFailure = {});
  static KitTask<LoginResponse> LinkGoogleAccount(LinkGoogleAccountRequest request,
                                                  KitSuccess<LoginResponse> onSuccess = {}, KitFailure onFailure = {});

  static KitTask<UpdateDisplayNameResponse> UpdateDisplayName(UpdateDisplayNameRequest request,
                                                              KitSuccess<UpdateDisplayNameResponse> onSuccess = {},
                                                              KitFailure onFailure = {});
  static KitTask<UpdateAvatarIdResponse> UpdateAvatarId(UpdateAvatarIdRequest request,
                                                        KitSuccess<UpdateAvatarIdResponse> onSuccess = {},
                                                        KitFailure onFailure = {});
  static KitTask<CorvaneResponseCommon> SendGameTracker(GameTrackerRequest request,
                                                        KitSuccess<CorvaneResponseCommon> onSuccess = {},
                                                        KitFailure onFailure = {});

  static KitTask<GetLeaderboardResponse> GetLeaderBoard(GetLeaderboardRequest request,
                                                        KitSuccess<GetLeaderboardResponse> onSuccess = {},
                                                        KitFailure onFailure = {});
  static KitTask<LeaderboardResponseRow> GetLeaderBoardAroundPlayer(GetLeaderboardAroundPlayerRequest request,
                                                                    KitSuccess<LeaderboardResponseRow> onSuccess = {},
                                                                    KitFailure onFailure = {});
  static KitTask<UpdatePlayerStatisticsResponse> UpdatePlayerStatistics(
      UpdatePlayerStatisticsRequest request, KitSuccess<UpdatePlayerStatisticsResponse> onSuccess = {},
      KitFailure onFailure = {});
  static KitTask<GetAllActiveSessionsResponse> GetAllActiveSessions(
      GetAllActiveSessionsRequest request = {}, KitSuccess<GetAllActiveSessionsResponse> onSuccess = {},
      KitFailure onFailure = {});

  static KitTask<GetWordPoolResponse> GetWordPool(GetWordPoolRequest request,
                                                  KitSuccess<GetWordPoolResponse> onSuccess = {},
                                                  KitFailure onFailure = {});
  static KitTask<AddPlaidBankAccountResponse> AddPlaidBankAccount(
      AddPlaidBankAccountRequest request, KitSuccess<AddPlaidBankAccountResponse> onSuccess = {},
      KitFailure onFailure = {});

  // These concern the file alone, not the login in use.
  static engine::Task<std::optional<LoginResponse>> GetCachedToken();
  // CorvaneHTTP::ReissueRequest calls this when the backend answers 401 to a call with TokenType
  // ClientToken, before the player is told that the session has expired.
  static void RevokeCachedToken();
};

}  // namespace backend
