#pragma once

#include <QObject>

#include "backend/api/models/authentication.h"
#include "engine/time/routine.h"

namespace backend {

class EarningsHistoryProvider;
class ScratchCardProvider;
class SubscriptionStatus;
class SurveyProvider;
class UserAvatarsProvider;
class UserDetailsProvider;
class UserExperienceProvider;
class UserTutorialProgressProvider;

// The signed-in player. One that a later sign-in has replaced lives on with its providers until the app stops, so
// what was pending can end in peace, and a pointer to a user never dangles.
class User : public QObject {
 public:
  // Raises OnWalletUpdated.
  User(QString displayName, QString userId, const SignInResponseModel& signIn);
  // Makes the providers and starts their first fetches, once this is the StaticClient.
  void PostConstructor();

  QString DisplayName;
  QString UserId;  // the kit's player id
  QString EMail;
  QString Country;
  foundation::AuthenticationStatus AuthenticationStatus{};  // only a Google link in this run changes it

  QString JWTAccessToken;
  QString JWTRefreshToken;
  QDateTime AccessTokenExpireDate;
  QString PublicRsaKey;
  QString AesSecretKey;  // both empty until the server holds a session key
  QString AesIV;

  backend::GameWallet GameWallet;  // replaced whole, through SetWallet
  std::optional<std::vector<LiveEventStatus>> LiveEventStatuses;
  std::vector<ZintoHistory> ZintoHistories;  // newest first
  std::optional<std::vector<backend::UserTaskStatus>> UserTaskStatus;

  // Children of the user. None is null once it is the StaticClient.
  backend::UserAvatarsProvider* UserAvatarsProvider = nullptr;
  backend::SurveyProvider* SurveyProvider = nullptr;
  backend::UserTutorialProgressProvider* UserTutorialProgressProvider = nullptr;
  backend::UserDetailsProvider* UserDetailsProvider = nullptr;
  backend::EarningsHistoryProvider* EarningsHistoryProvider = nullptr;
  backend::ScratchCardProvider* ScratchCardProvider = nullptr;
  backend::SubscriptionStatus* SubscriptionStatus = nullptr;
  UserExperienceProvider* ExperienceProvider = nullptr;

  void SetWallet(const backend::GameWallet& wallet);
  void SetEMail(const QString& eMail) { EMail = eMail; }
  // Whether the account is linked to a Google account.
  bool IsEmailValid() const { return !EMail.isEmpty(); }
  bool IsUserVerified() const;
  // Whether its account is the signed-in one, be it through a later sign-in.
  bool IsSignedIn() const;

  // Fetches UserTaskStatus. A failure leaves it as it was.
  engine::Task<bool> SetUserTaskStatus();
};

}  // namespace backend
