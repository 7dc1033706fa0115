#pragma once

#include <QString>

#include "backend/api/user.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace backend {

// Signs the player in, first with the kit and then with the game API, and keeps the profile in step with both.
class BackendManager {
 public:
  // Call once, before any sign-in.
  static void Initialize();
  static bool IsInitializedDone();

  static void SignInAsGuest();
  // With a player logged in already, these two link the Google account, or switch to the account that owns it.
  static void SignInWithGoogle();
  static void SilentSignIn();

  static engine::Task<bool> SaveDisplayName(QString newUsername, engine::Callback<bool> isNameSavedAction = {});
  // The choice is stored at once, and stays when the save fails.
  static engine::Task<bool> SaveAvatarId(int avatarId, engine::Callback<bool> isAvatarIdSavedAction = {});

  // Before the first sign-in there is no user, and every balance is 0.
  static backend::User* User();
  static backend::GameWallet GameWallet();
  static float UserSoftDollarBalance();
  static float UserZintoBalance();

  static inline engine::Event<int> OnScoreSendBackend;
  static inline engine::Event<QString> OnDisplayNameChanged;
  static inline engine::Event<> OnAvatarChanged;
  // How a Google sign-in ended.
  static inline engine::Event<bool> OnGoogleAccountLink;
  static inline engine::Event<> OnSignInAlreadyLinkedAccount;
  // The last step of every sign-in: the app starts the ads and then the push service.
  static inline engine::Event<> OnSignedIn;
  // The app cannot go on. A popup that says why has been asked for by now: the player reads it before the app ends.
  static inline engine::Event<foundation::InitFailureType> OnInitializeFailed;
};

}  // namespace backend
