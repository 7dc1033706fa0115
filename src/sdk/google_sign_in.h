#pragma once

#include <QString>
#include <optional>

#include "engine/time/routine.h"

namespace sdk {

struct GoogleSignInConfiguration {
  QString webClientId;
  bool useGameSignIn = false;
  bool requestAuthCode = false;
  bool requestEmail = false;
  bool requestIdToken = false;
  bool requestProfile = false;
};

// The id token and the auth code are credentials: never log them.
struct GoogleUser {
  QString idToken;
  QString authCode;
  QString email;
  QString displayName;
  QString givenName;
  QString familyName;
  QString imageUrl;
  QString userId;
};

// With neither a user nor an error, the person backed out.
struct GoogleSignInResult {
  std::optional<GoogleUser> user;
  QString error;
};

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;

  virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
  virtual engine::Task<GoogleSignInResult> SignIn() = 0;
  // As the account that signed in last, without asking.
  virtual engine::Task<GoogleSignInResult> SignInSilently() = 0;
  virtual void SignOut() = 0;
};

}  // namespace sdk
