/*
 * Runs the Google sign-in and turns its result into events. Both the interactive and the silent
 * way pass through Announce, which keeps the user for the run or raises the failure event.
 */
#include "foundation/services/google_sign_in_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "sdk/services.h"

namespace foundation {
namespace {

struct State {
  // Runs when the run's State is built. Service() goes through State for this reason, so no
  // sign-in can start on an unconfigured SDK.
  State() {
    service.Configure({.webClientId = engine::Setting<QString>("/services/googleWebClientId"),
                       .useGameSignIn = false,
                       .requestAuthCode = true,
                       .requestEmail = true,
                       .requestIdToken = true,
                       .requestProfile = true});
  }

  // Member initialisers run before the constructor's body, so the reference is bound when
  // Configure is called.
  sdk::GoogleSignIn& service = sdk::Services::Current().googleSignIn;
  std::optional<sdk::GoogleUser> user;
};

sdk::GoogleSignIn& Service() { return engine::PerRun<State>().service; }

engine::Task<> Announce(engine::Task<sdk::GoogleSignInResult> signIn) {
  const sdk::GoogleSignInResult result = co_await signIn;
  if (result.user) co_return GoogleSignInManager::OnGoogleSignInCompleted(*result.user);
  // A failure without an error text is not logged, but the event is still raised.
  if (!result.error.isEmpty()) engine::log::Error("Sign In Failed: " + result.error);
  GoogleSignInManager::OnGoogleSignInFailed.Raise();
}

}  // namespace

void GoogleSignInManager::SignInGoogle() { Announce(Service().SignIn()); }

engine::Task<> GoogleSignInManager::GoogleSignInSilentlySDKLogin() { return Announce(Service().SignInSilently()); }

void GoogleSignInManager::SignOutGoogle() {
  Service().SignOut();
  engine::log::Info("Google signed out");
}

void GoogleSignInManager::OnGoogleSignInCompleted(const sdk::GoogleUser& user) {
  // Stored before the event, so that its listeners can already read SignedInUser.
  engine::PerRun<State>().user = user;
  OnGoogleSignInSuccess.Raise(user);
}

const std::optional<sdk::GoogleUser>& GoogleSignInManager::SignedInUser() { return engine::PerRun<State>().user; }

}  // namespace foundation
