#include "backend/sign_in/backend_manager.h"

#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/kit/corvane_http.h"
#include "backend/popup_notice.h"
#include "engine/core/log.h"
#include "engine/text/terms.h"
#include "foundation/analytics/analytics_context.h"
#include "foundation/extensions/encoding_extensions.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/google_sign_in_manager.h"

namespace backend {
namespace {

using engine::App;
using foundation::AuthenticationStatus;
using foundation::GoogleSignInManager;
using foundation::InitFailureType;
using foundation::PlayerPrefsManager;

constexpr int LOGIN_RETRIES = 3;

struct SignInState {
  bool isInitializedDone = false;
  bool isAlreadyLinkedAccount = false;  // stays set for the run
};

SignInState& State() { return engine::PerRun<SignInState>(); }

void FailDuringStartUp(InitFailureType failure) {
  if (!State().isInitializedDone) BackendManager::OnInitializeFailed.Raise(failure);
}

void OnLoginFinish() {
  if (State().isAlreadyLinkedAccount) {
    PlayerPrefsManager::SetAuthenticationStatus(AuthenticationStatus::GoogleSignedIn);
    BackendManager::OnGoogleAccountLink.Raise(true);
    BackendManager::OnSignInAlreadyLinkedAccount.Raise();
  }
  State().isInitializedDone = true;
  BackendManager::OnSignedIn.Raise();
}

// The kit has let the player in; the game API follows.
engine::Task<> OnLoginSuccess(LoginResponse login) {
  PlayerPrefsManager::SetAuthenticationStatus(login.IsGuest ? AuthenticationStatus::GuestSignedIn
                                                            : AuthenticationStatus::GoogleSignedIn);
  const auto authenticate = login.IsNewlyCreated ? &ZintoClientApi::SignUp : &ZintoClientApi::SignIn;
  const auto result = co_await authenticate({foundation::ToBase64String(login.CorvaneId)}, {App(), &OnLoginFinish}, {});
  if (result) co_return;

  const ErrorCommon error = result.error.value_or(ErrorCommon{});
  engine::log::Info(QString("The sign-in failed with code %1.").arg(error.StatusCode));
  if (State().isAlreadyLinkedAccount) BackendManager::OnGoogleAccountLink.Raise(false);
  co_await engine::NextFrame();  // the error's popup is posted, and must come first
  FailDuringStartUp(login.IsGuest ? InitFailureType::GuestSignIn : InitFailureType::GoogleSignIn);
}

template <class Request>
using KitLogin = KitTask<LoginResponse> (*)(Request, KitSuccess<LoginResponse>, KitFailure);

// By callbacks, because after a 401 it is the kit that sends the same login again, if the player agrees.
template <class Request>
void LogIn(KitLogin<Request> login, const Request& request, void (*giveUp)(), int retries = LOGIN_RETRIES) {
  const auto onFailure = [=](const QString&, int code) {
    if (code == HTTP_UNAUTHORIZED) return;
    retries > 0 ? LogIn(login, request, giveUp, retries - 1) : giveUp();
  };
  login(request, {App(), &OnLoginSuccess}, {App(), onFailure});
}

void GiveUpGuestLogin() { BackendManager::OnInitializeFailed.Raise(InitFailureType::GuestSignIn); }

void GiveUpGoogleLogin() {
  State().isAlreadyLinkedAccount ? BackendManager::OnGoogleAccountLink.Raise(false)
                                 : BackendManager::OnInitializeFailed.Raise(InitFailureType::GoogleSignIn);
}

engine::Task<> OnLinked(LoginResponse login, sdk::GoogleUser google) {
  PlayerPrefsManager::SetAuthenticationStatus(AuthenticationStatus::GoogleSignedIn);
  if (login.IsAlreadyLinked) {
    State().isAlreadyLinkedAccount = true;
    co_return co_await OnLoginSuccess(login);
  }
  const bool isLinked{co_await ZintoClientApi::LinkWithGoogle({.Email = google.email})};
  if (isLinked) BackendManager::SaveDisplayName(google.displayName);
  BackendManager::OnGoogleAccountLink.Raise(isLinked);
}

void OnLinkFailed(const QString& error, int) {
  BackendManager::OnGoogleAccountLink.Raise(false);
  engine::log::Info("Error while linking account: " + error);
}

void OnSignInResult(const sdk::GoogleUser& google) {
  if (CorvaneClientApi::IsClientLoggedIn()) {
    CorvaneClientApi::LinkGoogleAccount({.AuthCode = google.idToken, .CustomId = PlayerPrefsManager::UserID()},
                                        {App(), [google](const LoginResponse& login) { OnLinked(login, google); }},
                                        {App(), &OnLinkFailed});
  } else {
    LogIn(&CorvaneClientApi::LoginWithGoogleAccount, LoginWithGoogleRequest{google.idToken}, &GiveUpGoogleLogin);
  }
}

void OnGoogleSignInFailed() {
  BackendManager::OnGoogleAccountLink.Raise(false);
  OnPopupRequested.Raise({.message = engine::terms::Text("PopUpStatusCode_0")});
  FailDuringStartUp(InitFailureType::GoogleSignIn);
}

void SignInAgain() {
  const bool isGuest = PlayerPrefsManager::AuthenticationStatus() == AuthenticationStatus::GuestSignedIn;
  isGuest ? BackendManager::SignInAsGuest() : BackendManager::SilentSignIn();
}

std::optional<foundation::PlayerFacts> SignedInPlayer() {
  const User* user = BackendManager::User();
  if (!user) return std::nullopt;
  const GameWallet& wallet = user->GameWallet;
  return foundation::PlayerFacts{user->UserId, wallet.Zinto, wallet.SoftDollar, wallet.JackPotDrawAmount};
}

}  // namespace

void BackendManager::Initialize() {
  State().isInitializedDone = false;
  foundation::AnalyticsContext::Current().player = &SignedInPlayer;
  GoogleSignInManager::OnGoogleSignInSuccess.Listen(App(), &OnSignInResult);
  GoogleSignInManager::OnGoogleSignInFailed.Listen(App(), &OnGoogleSignInFailed);
  CorvaneHTTP::OnSignInRequired.Listen(App(), &SignInAgain);
  // The version check and the login both wait for the repeated request, with nothing else on the screen.
  CorvaneHTTP::OnRenewalAbandoned.Listen(App(), [] { FailDuringStartUp(InitFailureType::ServerTokenFetch); });
}

bool BackendManager::IsInitializedDone() { return State().isInitializedDone; }

void BackendManager::SignInAsGuest() {
  LogIn(&CorvaneClientApi::LoginWithCustomId, LoginWithCustomIdRequest{PlayerPrefsManager::UserID()},
        &GiveUpGuestLogin);
}

void BackendManager::SignInWithGoogle() { GoogleSignInManager::SignInGoogle(); }
void BackendManager::SilentSignIn() { GoogleSignInManager::SignInGoogleSilently(); }

engine::Task<bool> BackendManager::SaveDisplayName(QString newUsername, engine::Callback<bool> isNameSavedAction) {
  const QString sender = CorvaneClientApi::CorvaneId();
  const bool isSaved{co_await CorvaneClientApi::UpdateDisplayName({.DisplayName = newUsername})};
  // Another account may have signed in meanwhile.
  const bool isChanged = isSaved && sender == CorvaneClientApi::CorvaneId();
  if (isChanged) {
    CorvaneClientApi::StaticClient()->DisplayName = newUsername;
    if (User()) User()->DisplayName = newUsername;
  }
  isNameSavedAction(isSaved);
  if (isChanged) OnDisplayNameChanged.Raise(newUsername);
  co_return isSaved;
}

engine::Task<bool> BackendManager::SaveAvatarId(int avatarId, engine::Callback<bool> isAvatarIdSavedAction) {
  PlayerPrefsManager::SetUserAvatarIndex(avatarId);
  OnAvatarChanged.Raise();
  const bool isSaved{co_await CorvaneClientApi::UpdateAvatarId({.AvatarId = avatarId})};
  isAvatarIdSavedAction(isSaved);
  co_return isSaved;
}

User* BackendManager::User() { return ZintoClientApi::StaticClient(); }
GameWallet BackendManager::GameWallet() { return User() ? User()->GameWallet : backend::GameWallet{}; }
float BackendManager::UserSoftDollarBalance() { return GameWallet().SoftDollar; }
float BackendManager::UserZintoBalance() { return GameWallet().Zinto; }

}  // namespace backend
