/*
 * Holds the signed-in player's session data and the providers that hang off it. The constructor
 * copies the sign-in answer and announces the wallet, PostConstructor then builds the providers in
 * a second step, and later wallet changes pass through SetWallet. Two sign-ins are consulted: the
 * kit's for verification, and the game API's for whether this account is current.
 */
#include "backend/api/user.h"

#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "backend/providers/survey_provider.h"
#include "backend/providers/user_avatars_provider.h"
#include "backend/providers/user_details_provider.h"
#include "backend/providers/user_experience_provider.h"
#include "backend/providers/user_tutorial_progress_provider.h"

namespace backend {
User::User(QString displayName, QString userId, const SignInResponseModel& signIn)
    : QObject(engine::App()),
      DisplayName(std::move(displayName)),
      UserId(std::move(userId)),
      EMail(signIn.Email),
      Country(signIn.Country),
      JWTAccessToken(signIn.JWTAccessToken),
      JWTRefreshToken(signIn.JWTRefreshToken),
      AccessTokenExpireDate(signIn.TokenExpireDate),
      PublicRsaKey(signIn.PublicRsaKey),
      LiveEventStatuses(signIn.LiveEventStatuses) {
  // A sign-in answer without a wallet keeps the default one, yet the event is still raised, so
  // listeners are told in either case.
  SetWallet(signIn.GameWallet.value_or(GameWallet));
}

// Kept out of the constructor because the fetches started here go out for the current user. Each
// provider is assigned before its first fetch is called through the member.
void User::PostConstructor() {
  UserAvatarsProvider = new backend::UserAvatarsProvider(this);
  SurveyProvider = new backend::SurveyProvider(this);
  SurveyProvider->CheckSurveyAvailability();
  UserTutorialProgressProvider = new backend::UserTutorialProgressProvider(this);
  UserTutorialProgressProvider->GetUserTutorialProgresses();
  UserDetailsProvider = new backend::UserDetailsProvider(this);
  EarningsHistoryProvider = new backend::EarningsHistoryProvider(this);
  ScratchCardProvider = new backend::ScratchCardProvider(this);
  SubscriptionStatus = new backend::SubscriptionStatus(this);
  ExperienceProvider = new UserExperienceProvider(this);
}

// Stores before raising, so a listener reads the same wallet from the member as from the argument.
// It raises even when nothing has changed.
void User::SetWallet(const backend::GameWallet& wallet) {
  GameWallet = wallet;
  ZintoClientApi::OnWalletUpdated.Raise(GameWallet);
}

bool User::IsUserVerified() const {
  const LoginResponse* login = CorvaneClientApi::StaticClient();
  return login && login->IsVerified;
}

// Compares ids rather than addresses, so a replaced object still answers true after the same
// account signs in again. Before the first sign-in it is false.
bool User::IsSignedIn() const {
  const User* current = ZintoClientApi::StaticClient();
  return current && current->UserId == UserId;
}

engine::Task<bool> User::SetUserTaskStatus() {
  const auto result = co_await ZintoClientApi::GetUserTaskStatus();
  if (result) UserTaskStatus = result->Data;
  co_return static_cast<bool>(result);
}

}  // namespace backend
