#pragma once

#include <optional>

#include "backend/kit/server_models.h"

namespace backend {

// The side of the kit that works with the app's own credentials.
class CorvaneServerApi {
 public:
  static constexpr char SERVER_INFO_FILE[] = "corvaneServerInfo.dat";

  // Takes the server token from its file, or else fetches one. True when one is in place. It does not try twice.
  static engine::Task<bool> AuthenticateWithServer(engine::Callback<bool> onResult = {});
  static bool IsAuthenticated();
  // Null until the first authentication has succeeded.
  static const backend::OAuthServerResponse* OAuthServerResponse();

  static KitTask<CheckVersionResponse> CheckAppVersion(CheckVersionRequest request,
                                                       KitSuccess<CheckVersionResponse> onSuccess = {},
                                                       KitFailure onFailure = {});
  static KitTask<GetPlaidLinkResponse> GetPlaidLink(GetPlaidLinkRequest request = {},
                                                    KitSuccess<GetPlaidLinkResponse> onSuccess = {},
                                                    KitFailure onFailure = {});

  // These concern the file alone, not the token in use.
  static engine::Task<std::optional<backend::OAuthServerResponse>> GetCachedToken();
  static void RevokeCachedToken();
};

}  // namespace backend
