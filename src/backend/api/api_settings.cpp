/*
 * Holds what the game API needs to know about itself: where its endpoints are, the shared
 * settings, which popup belongs to which error code, and the game settings that the backend sends.
 * One State per run holds it all; the first access through any ApiSettings method reads the local
 * parts and subscribes to the sign-in event. The game settings come later, when that event starts
 * a fetch. Addresses are put together on request from the environment's base and the path found by
 * key.
 */
#include "backend/api/api_settings.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace backend {

namespace {

// Closing slashes are part of the addresses.
constexpr std::pair<std::string_view, const char*> ENDPOINTS[] = {
    {"SIGNUP_URL", "api/v1/auth/signup/"},
    {"SIGNIN_URL", "api/v1/auth/signin/"},
    {"REFRESH_TOKEN_URL", "api/v1/auth/token/"},
    {"SAVE_AES_KEY_URI", "api/v1/auth/aes_key/"},
    {"LOGOUT_URL", "api/v1/auth/logout/"},
    {"REGISTER_SESSION_URL", "api/v1/session/register/"},
    {"WALLET_URL", "api/v1/wallet/"},
    {"ZINTO_HISTORY_URL", "api/v1/wallet/zinto/history/"},
    {"SOFT_DOLLAR_HISTORY_URL", "api/v1/wallet/soft_dollar/history"},
    {"UPDATE_SOFT_DOLLAR_URL", "api/v1/wallet/soft_dollar/"},
    {"UPDATE_SKIP_ADS_URL", "api/v1/wallet/skip_ads/"},
    {"UPDATE_ZINTO_URL", "api/v1/wallet/zinto/"},
    {"UPDATE_JACKPOT_TICKET_URL", "api/v1/wallet/jackpot_ticket/"},
    {"CONVERT_ZINTO_URL", "api/v1/wallet/convert_zinto/"},
    {"PAYMENT_METHODS_URL", "api/v1/wallet/payment_methods/"},
    {"LINK_PAYMENT_METHOD_URL", "api/v1/wallet/link/payment_method"},
    {"LINK_GOOGLE_URL", "api/v1/player/link/google/"},
    {"USER_AVATARS_URI", "api/v1/player/avatars/"},
    {"USER_TUTORIAL_PROGRESSES_URI", "api/v1/player/tutorial_progress/"},
    {"USER_DETAILS_URI", "api/v1/player/details/"},
    {"LINK_ADID_URI", "api/v1/player/link/adid"},
    {"LINK_FIREBASE_ID_URI", "api/v1/player/link/firebase_id"},
    {"ZIVE_DUVOD_REF_CODE_URI", "api/v1/player/zive_duvod_ref_code/"},
    {"WELCOME_PRIZE_URI", "api/v1/player/welcome_prize"},
    {"DAILY_REWARDS_STATUS_URL", "api/v1/daily_reward/status/"},
    {"DAILY_REWARDS_DATA_URL", "api/v1/daily_reward/data/"},
    {"ALL_TASKS_URL", "api/v1/task/all/"},
    {"TASK_STATUS_URL", "api/v1/task/status/"},
    {"TASK_CLAIM_URL", "api/v1/task/claim/"},
    {"TRANSACTIONS_HISTORY_URL", "api/v1/transactions/history"},
    {"TRANSACTION_URL", "api/v1/transactions/"},
    {"LIVE_EVENTS_URI", "api/v1/live_events"},
    {"JACKPOT_DATA_URI", "api/v1/jackpot/data"},
    {"JACKPOT_DRAW_URI", "api/v1/jackpot/draw"},
    {"USE_BOOSTER_URI", "api/v1/booster"},
    {"GET_BOOSTER_DATA_URI", "api/v1/booster/data"},
    {"GET_QUESTION_URI", "api/v1/question"},
    {"SPIN_PRIZE_WHEEL", "api/v1/prize_wheel/spin"},
    {"GAME_SETTINGS", "api/v1/game_settings"},
    {"COUNTRY_C2A_URI", "api/v1/game_settings/c2a"},
    {"EARN_CONDITIONAL_REWARD_URI", "api/v1/conditional_reward"},
    {"CONDITIONAL_REWARD_LIMIT_URI", "api/v1/conditional_reward/limits"},
    {"GET_USER_SUBSCRIPTIONS_URI", "api/v1/subscriptions/"},
    {"IAP_PRODUCTS_URI", "api/v1/iap/products"},
    {"IAP_HISTORY_URI", "api/v1/iap/history"},
    {"PURCHASE_IAP_URI", "api/v1/iap/purchase"},
    {"CAMPAIGNS_URI", "api/v1/campaign"},
    {"SURVEYS_URI", "api/v1/survey"},
    {"GET_SCRATCH_CARD_URI", "api/v1/scratch_card"},
    {"SCRATCH_CARDS_LIMITS_URI", "api/v1/scratch_card/limits"},
    {"SCRATCH_CARD_URI", "api/v1/scratch_card/scratch"},
    {"LEVEL_THRESHOLDS_URI", "api/v1/experience/level_thresholds"},
    {"USER_EXPERIENCE_URI", "api/v1/experience"},
};

// Both the environment and the address map must be readable; with only one of them there are no
// endpoints at all. Whether the map has an entry for this environment is checked later, in
// GetEnvironment.
std::optional<EndPointsData> ReadEndPoints() {
  const auto environment = engine::FromJson<EnvironmentType>(engine::SettingAt("/environment"));
  const auto addresses = engine::FromJson<std::map<QString, QString>>(engine::SettingAt("/api/baseAddresses"));
  if (!environment || !addresses) return std::nullopt;
  return EndPointsData{*environment, *addresses};
}

// An absent value stays distinct from an empty text: only the first gives no settings.
std::optional<SharedSettings> ReadSharedSettings() {
  const auto secret = engine::FromJson<QString>(engine::SettingAt("/secrets/clientSecret"));
  if (!secret) return std::nullopt;
  return SharedSettings{*secret};
}

// The member initializers do the loading, so building the State is all the set-up there is. A new
// member with an initializer is read at the same moment, at the first access in the run.
struct State {
  std::optional<EndPointsData> endPoints = ReadEndPoints();
  std::optional<SharedSettings> sharedSettings = ReadSharedSettings();
  ExceptionsData exceptions = engine::LoadAsset<ExceptionsData>("Backend/data/exceptions.json");
  // Starts empty, so that lookups made before the fetch has answered find nothing.
  std::vector<GameSetting> gameSettings;
  // Every sign-in reads the settings, so this listens in time for the first.
  engine::Subscription firstSignIn =
      ZintoClientApi::OnClientAuthenticated.Listen(engine::App(), &ApiSettings::OnClientAuthenticated);
};

// Every access goes through here, and no static keeps a State, so that a new run starts with fresh
// settings and a fresh subscription.
State& Current() { return engine::PerRun<State>(); }

}  // namespace

// Both halves are looked up before either is tested, so a call with two problems logs both. The
// paths have no leading slash and are simply appended: with the key "WALLET_URL" the result is the
// base address followed by "api/v1/wallet/".
std::optional<QString> EndPointsData::GetEndpoint(std::string_view key) const {
  const auto base = GetEnvironment();
  const auto path = GetEndpointByKey(key);
  if (!base || !path) return std::nullopt;
  return *base + *path;
}

// The name of the enum member is the key into the map, so the keys under "/api/baseAddresses" must
// be spelt like the members.
std::optional<QString> EndPointsData::GetEnvironment() const {
  const QString name = engine::NameOf(EnvironmentType);
  if (const auto found = BaseAddresses.find(name); found != BaseAddresses.end()) return found->second;
  engine::log::Error("The game API has no address in the environment " + name);
  return std::nullopt;
}

// Compares whole keys, with case, and takes the first match. It needs no settings, so it also
// works without an EndPointsData.
std::optional<QString> EndPointsData::GetEndpointByKey(std::string_view key) {
  for (const auto& [name, path] : ENDPOINTS) {
    if (name == key) return path;
  }
  engine::log::Error("Endpoint not found!");
  return std::nullopt;
}

// With rows for the codes 0, 401 and 500, the code 500 gives its own row, while 404 has none and
// gives the row for 0. The order of the table therefore matters: its first row is the general
// answer.
std::optional<ZintoApiException> ExceptionsData::ReturnExceptionData(int statusCode) const {
  // Keeps front() below from being called on an empty table.
  if (ZintoApiException.empty()) return std::nullopt;
  // Inside this struct the bare name means the vector, so the row type needs its namespace.
  const auto row = std::ranges::find(ZintoApiException, statusCode, &backend::ZintoApiException::StatusCode);
  return row != ZintoApiException.end() ? *row : ZintoApiException.front();
}

// Gives a reference into the State, so an assignment by the caller holds for the rest of the run.
std::optional<EndPointsData>& ApiSettings::EndPoints() { return Current().endPoints; }
std::optional<SharedSettings>& ApiSettings::SharedSettings() { return Current().sharedSettings; }
ExceptionsData& ApiSettings::ExceptionsData() { return Current().exceptions; }

// The key must match exactly, and the first of several equal keys wins. The result is a copy,
// which stays valid when a later answer replaces the list.
std::optional<QString> ApiSettings::GetSettingsValue(const QString& settingKey) {
  const auto& settings = Current().gameSettings;
  const auto found = std::ranges::find(settings, settingKey, &GameSetting::SettingKey);
  return found != settings.end() ? std::optional(found->SettingValue) : std::nullopt;
}

void ApiSettings::OnClientAuthenticated() {
  // Unsubscribes before the request goes out, not when it succeeds, so later sign-ins do not fetch
  // again.
  Current().firstSignIn.Remove();
  // Captures nothing and asks for the State when the answer arrives, so no reference has to
  // survive the wait.
  const auto keep = [](const GetGameSettingsResponse& response) {
    // A success may come without data; the list then stays as it was. Otherwise the new list
    // replaces the old one as a whole.
    if (response.GameSettings) Current().gameSettings = *response.GameSettings;
  };
  ZintoClientApi::GetGameSettings({}, {engine::App(), keep});
}

}  // namespace backend
