#pragma once

#include <QObject>
#include <vector>

#include "engine/io/json.h"
#include "sdk/google_sign_in.h"
#include "sdk/local/failures.h"
#include "sdk/local/prompt.h"

namespace sdk::local {

struct GoogleAccount {
  QString id;
  QString email;
  QString name;

  // As the claims of its id token.
  void Describe(auto& field) { field("sub", id)("email", email)("name", name); }
};

// The token that the local backend accepts for this account.
QString IdTokenOf(const GoogleAccount& account);

// With no account, the person backed out.
struct AccountChoice {
  std::optional<GoogleAccount> account;
};

class LocalGoogleSignIn final : public QObject, public GoogleSignIn {
 public:
  using Accounts = std::vector<GoogleAccount>;

  Prompt<Accounts, AccountChoice> prompt;
  Accounts accounts = engine::LoadAsset<Accounts>("Sdk/data/google_accounts.json");
  Failures failures;

  GoogleSignInConfiguration configuration;

  void Configure(const GoogleSignInConfiguration& wanted) override { configuration = wanted; }
  engine::Task<GoogleSignInResult> SignIn() override;
  engine::Task<GoogleSignInResult> SignInSilently() override;
  void SignOut() override;

 private:
  GoogleUser UserOf(const GoogleAccount& account) const;
};

}  // namespace sdk::local
