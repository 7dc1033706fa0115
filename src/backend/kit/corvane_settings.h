#pragma once

#include <QString>
#include <optional>

namespace backend {

// The app's own credentials: the setting secrets.kit.
struct CorvaneSharedSettings {
  QString ClientId;
  QString ClientSecret;
  QString GrantType;
  QString UserName;
  QString Password;
  QString Scope;

  void Describe(auto& field) {
    field("clientId", ClientId)("clientSecret", ClientSecret)("grantType", GrantType);
    field("userName", UserName)("password", Password)("scope", Scope);
  }
};

// Where the kit's backend is: the setting kit.
struct CorvaneEndPointsSettings {
  static constexpr char SERVER_TOKEN_URI[] = "oauth/token";
  static constexpr char CHECK_APP_VERSION[] = "api/v1/version/check";
  static constexpr char GET_PLAID_LINK_URL[] = "api/v1/payment/plaid/getLink";
  static constexpr char GUEST_LOGIN_URI[] = "api/v1/login";
  static constexpr char GOOGLE_LOGIN_URI[] = "api/v1/login";
  static constexpr char UPDATE_DISPLAY_NAME_URI[] = "api/v1/user/update";
  static constexpr char UPDATE_AVATAR_ID_URI[] = "api/v1/user/update";
  static constexpr char LEADERBOARD_REQUEST_URI[] = "api/v1/score/getHighScoresByTournament?page=";
  static constexpr char LEADERBOARD_USER_REQUEST_URI[] = "api/v1/score/getHighScoreByTournamentAndUser";
  static constexpr char UPDATE_PLAYER_STATISTICS_REQUEST_URI[] = "api/v1/score/create";
  static constexpr char ALL_ACTIVE_SESSIONS_URI[] = "api/v1/tournament/activeAll";
  static constexpr char WORD_POOL_URI[] = "api/v1/word/all";
  static constexpr char GAMETRACKER_URI[] = "api/v1/event/log";
  static constexpr char CREATE_PLAID_ACCOUNT_URL[] = "api/v1/payment/plaid/createPlaidAccount";
  static constexpr char PLAID_ADD_BANK_ACCOUNT_URL[] = "api/v1/payment/plaid/getLink";

  bool IsTestEnvironment = false;
  // Both end in a slash.
  QString PROD_ENV;
  QString TEST_ENV;

  QString Uri(const QString& path) const { return (IsTestEnvironment ? TEST_ENV : PROD_ENV) + path; }

  void Describe(auto& field) {
    field("isTestEnvironment", IsTestEnvironment)("productionAddress", PROD_ENV)("testAddress", TEST_ENV);
  }
};

// Each is read at its first use, and is empty when the settings lack it. A change holds for all later requests.
class CorvaneSettings {
 public:
  static std::optional<backend::CorvaneSharedSettings>& CorvaneSharedSettings();
  static std::optional<backend::CorvaneEndPointsSettings>& CorvaneEndPointsSettings();
};

}  // namespace backend
