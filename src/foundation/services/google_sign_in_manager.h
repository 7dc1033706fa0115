#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "sdk/google_sign_in.h"

namespace foundation {

// Every sign-in ends in exactly one of the two events.
class GoogleSignInManager {
 public:
  static void SignInGoogle();
  static void SignInGoogleSilently() { GoogleSignInSilentlySDKLogin(); }
  static engine::Task<> GoogleSignInSilentlySDKLogin();
  // SignedInUser and IsUserAuthenticated stay as they are.
  static void SignOutGoogle();

  static void OnGoogleSignInCompleted(const sdk::GoogleUser& user);

  static const std::optional<sdk::GoogleUser>& SignedInUser();
  static bool IsUserAuthenticated() { return SignedInUser().has_value(); }

  static inline engine::Event<sdk::GoogleUser> OnGoogleSignInSuccess;
  static inline engine::Event<> OnGoogleSignInFailed;
};

}  // namespace foundation
