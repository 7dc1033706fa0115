#include "backend/api/api_settings.h"
#include "backend/api/encryption.h"
#include "backend/api/transport/operation.h"
#include "backend/kit/corvane_client_api.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "foundation/time/safe_date_time.h"

namespace backend {

namespace {

constexpr float REFRESH_POLL_SECONDS = 0.1f;

struct State {
  QPointer<User> user;
  bool isTokenRefreshing = false;
  int refreshesEnded = 0;
  std::optional<int> shownFailure;  // the failure that the last refresh to end reported, unless it was a repeat
  int keyUploads = 0;
};

State& Current() { return engine::PerRun<State>(); }

RequiredHeader SecretKey() {
  const auto& settings = ApiSettings::SharedSettings();
  return {"x_secret_key", settings ? std::optional(settings->ClientSecret) : std::nullopt};
}

ApiTask<RefreshTokenResponse> RenewToken(RefreshTokenRequest request, ApiSuccess<RefreshTokenResponse> onSuccess,
                                         ApiFailure onFailure, std::optional<int> shownFailure) {
  // A token belongs to one sign-in, as the session key does, so it never goes to a later user.
  const auto takeToken = [sender = ZintoClientApi::StaticClient()](User&, const RefreshTokenResponse& response) {
    sender->JWTAccessToken = response.Data->AccessToken;
    sender->AccessTokenExpireDate = response.Data->TokenExpireDate;
  };
  return Perform({.method = POST,
                  .endpoint = "REFRESH_TOKEN_URL",
                  .access = Access::WithoutToken,
                  .headers = {SecretKey()},
                  .form = {{"token", request.Token}},
                  .shownFailure = shownFailure},
                 onSuccess, onFailure, {.before = takeToken});
}

// The one refresh in flight, for the signed-in user. Its outcome is that user's token, replaced or not.
engine::Task<> Refresh(std::optional<int> shownFailure = {}) {
  State& state = Current();
  state.isTokenRefreshing = true;
  const auto result = co_await RenewToken({state.user->JWTRefreshToken}, {}, {}, shownFailure);
  state.isTokenRefreshing = false;
  ++state.refreshesEnded;
  // A repeat may have kept its popup back, so a request that waited on it is told by its own.
  state.shownFailure =
      result || shownFailure ? std::nullopt : std::optional(result.error ? result.error->StatusCode : 0);
}

bool IsExpired(const State& state) {
  return state.user && !(state.user->AccessTokenExpireDate > foundation::SafeDateTime::UtcNow());
}

engine::Task<> RefreshEnded() {
  while (Current().isTokenRefreshing) co_await engine::RealSeconds(REFRESH_POLL_SECONDS);
}

constexpr int IV_LENGTH = 16;
constexpr char SUCCESS[] = "success";

QString RandomHex() { return engine::NewGuid().remove('-'); }

ApiTask<SignInResponse> Authenticate(const char* endpoint, SignInRequest request, ApiSuccess<SignInResponse> onSuccess,
                                     ApiFailure onFailure) {
  // The user's name and id come from the kit's login.
  const auto userId = CorvaneClientApi::IsClientLoggedIn() ? std::optional(request.UserId) : std::nullopt;
  const Call call{.method = POST,
                  .endpoint = endpoint,
                  .access = Access::Anonymous,
                  .headers = {{"user_id", userId}, SecretKey(), {"client_version", engine::AppVersion()}}};
  const auto result = co_await Perform<SignInResponse>(call, {}, onFailure);
  if (!result) co_return result;

  const LoginResponse& login = *CorvaneClientApi::StaticClient();
  const QPointer<User> previous = Current().user;
  SignInResponseModel signIn = *result->Data;
  // An answer without a wallet must not wipe the balances of the account that is already signed in.
  if (!signIn.GameWallet && previous && previous->UserId == login.CorvaneId) signIn.GameWallet = previous->GameWallet;
  auto* const user = new User(login.DisplayName, login.CorvaneId, signIn);
  Current().user = user;
  if (previous) ZintoClientApi::OnUserReplaced.Raise(*previous);
  user->PostConstructor();

  onSuccess(*result);
  ZintoClientApi::SaveAesKey();
  ZintoClientApi::OnClientAuthenticated.Raise();
  co_return result;
}

}  // namespace

User* ZintoClientApi::StaticClient() { return Current().user; }

ApiTask<SignInResponse> ZintoClientApi::SignUp(SignUpRequest request, ApiSuccess<SignInResponse> onSuccess,
                                               ApiFailure onFailure) {
  return Authenticate("SIGNUP_URL", std::move(request), onSuccess, onFailure);
}

ApiTask<SignInResponse> ZintoClientApi::SignIn(SignInRequest request, ApiSuccess<SignInResponse> onSuccess,
                                               ApiFailure onFailure) {
  return Authenticate("SIGNIN_URL", std::move(request), onSuccess, onFailure);
}

ApiTask<RefreshTokenResponse> ZintoClientApi::RefreshToken(RefreshTokenRequest request,
                                                           ApiSuccess<RefreshTokenResponse> onSuccess,
                                                           ApiFailure onFailure) {
  return RenewToken(std::move(request), onSuccess, onFailure, std::nullopt);
}

// The user takes the new key only once the server holds it: an amount sealed with a key that the server lacks, or
// one that reached it before the key did, is refused for good.
ApiTask<SaveAesKeyResponse> ZintoClientApi::SaveAesKey(SaveAesKeyRequest, ApiSuccess<SaveAesKeyResponse> onSuccess,
                                                       ApiFailure onFailure) {
  Call call{.method = POST, .endpoint = "SAVE_AES_KEY_URI", .access = Access::HeldToken, .headers = {SecretKey()}};
  const QPointer<User> user = StaticClient();
  const QString key = RandomHex();
  const QString iv = RandomHex().left(IV_LENGTH);
  if (user) {
    const auto wrappedKey = RsaEncryptionHelper::RsaEncrypt(key, user->PublicRsaKey);
    if (!wrappedKey) co_return {};
    call.form = {{"encryptedAesKey", *wrappedKey}, {"iv", iv}};
  }
  ++Current().keyUploads;
  auto result = co_await Perform(std::move(call), onSuccess, onFailure);
  --Current().keyUploads;
  // The server says "success" when it has stored the key; an answer without that word may come from something in
  // between, and a key taken on it would seal every amount of the sign-in for nobody.
  if (result && result->Status == SUCCESS && user) {
    user->AesSecretKey = key;
    user->AesIV = iv;
  }
  co_return result;
}

// A waiter sends the token it has once the refresh has ended, whatever came of it: the server judges the token, and the
// next operation tries again.
engine::Task<> ZintoClientApi::RefreshTokenIfExpired() {
  State& state = Current();
  if (!IsExpired(state)) co_return;
  if (state.isTokenRefreshing) {
    co_await RefreshEnded();
    co_return;
  }
  co_await Refresh();
}

namespace detail {

SentToken TokenRelied() {
  const State& state = Current();
  const bool isExpired = IsExpired(state);
  return {.refreshesEnded = state.refreshesEnded + (isExpired ? 1 : 0), .isRefreshAwaited = isExpired};
}

// Requests refused together ask for one refresh: the first starts it, the others wait on it, and one whose refusal
// comes after it has ended goes by its outcome. A request whose check waited on a refresh relies on that one alone, so
// a refresh that ended while it waited is its last.
engine::Task<bool> RenewRefusedToken(SentToken sent) {
  State& state = Current();
  const auto isReplaced = [&] { return state.user && state.user->JWTAccessToken != sent.token; };
  if (!state.user || isReplaced()) co_return isReplaced();
  if (state.isTokenRefreshing) {
    co_await RefreshEnded();
  } else if (state.refreshesEnded == sent.refreshesEnded) {
    // Beyond the rule that nothing is retried: without this refresh and the second sending after it, a credit refused
    // for a token that had expired at the server too would be lost. It belongs to the same tap, so when it fails as the
    // check's refresh did, that popup is not shown a second time.
    co_await Refresh(sent.isRefreshAwaited ? state.shownFailure : std::nullopt);
  }
  co_return isReplaced();
}

engine::Task<> SessionKeyReady() {
  while (Current().keyUploads > 0) co_await engine::RealSeconds(REFRESH_POLL_SECONDS);
  const User* user = ZintoClientApi::StaticClient();
  if (user && user->AesSecretKey.isEmpty()) co_await ZintoClientApi::SaveAesKey();
}

}  // namespace detail

}  // namespace backend
