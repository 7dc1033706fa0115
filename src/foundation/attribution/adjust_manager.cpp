/*
 * Reports milestones and revenue by looking each event type up in a table loaded from JSON and
 * sending the token found there. All sends pass through Track, which decides whether an event may
 * go out and records the ones that did. The public methods choose the type, from a game, a
 * tournament type or an ad's revenue, and log a success. InitializeAdjust starts the service and
 * then sends the first event itself.
 */
#include "foundation/attribution/adjust_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "sdk/attribution.h"
#include "sdk/services.h"

namespace foundation {
namespace {

using engine::Format;
using enum AdjustEventType;

// Holds the event table, which is read from the asset when this state is created. AdjustEvents
// gives out a reference to it, so a change made through that reference affects later sends.
struct State {
  std::vector<AdjustEventStruct> events =
      engine::LoadAsset<std::vector<AdjustEventStruct>>("Foundation/data/adjust_events.json");
};

// The start events of one game. A game without a row in the table below sends no start event, free
// or tournament.
struct GameStarts {
  GameName game;
  AdjustEventType free;
  AdjustEventType highScore;
  AdjustEventType totalScore;
};

constexpr GameStarts GAME_STARTS[] = {
    {GameName::lexova, game_lexova_start, tourn_lexova_start_hs, tourn_lexova_start_ts},
    {GameName::seruna, game_seruna_start, tourn_seruna_start_hs, tourn_seruna_start_ts},
    {GameName::tullik, game_tullik_start, tourn_tullik_start_hs, tourn_tullik_start_ts},
    {GameName::bolvo, game_bolvo_start, tourn_bolvo_start_hs, tourn_bolvo_start_ts},
    {GameName::k2048, game_k2048_start, tourn_k2048_start_hs, tourn_k2048_start_ts},
    {GameName::bingo, game_bingo_start, tourn_bingo_start_hs, tourn_bingo_start_ts},
    {GameName::tradesimulator, game_trade_start, tourn_trade_start_hs, tourn_trade_start_ts},
};

// Floats on purpose: the reported figures depend on how these round.
constexpr std::pair<float, AdjustEventType> ECPM_THRESHOLDS[] = {
    {0.0001f, ecpm_100}, {0.0005f, ecpm_500}, {0.001f, ecpm_1000}, {0.002f, ecpm_2000},
    {0.005f, ecpm_5000}, {0.01f, ecpm_10000}, {0.02f, ecpm_20000},
};

sdk::Attribution& Service() { return sdk::Services::Current().attribution; }

// Null for a game without a row, such as GameName::none, so callers must check before use.
const GameStarts* StartsOf(GameName game) {
  const auto* found = std::ranges::find(GAME_STARTS, game, &GameStarts::game);
  return found == std::end(GAME_STARTS) ? nullptr : found;
}

// The Google id arrives asynchronously, so listeners get both ids in one event, raised only after
// the wait.
engine::Task<> ReadAdvertisingIds() {
  const QString googleAdid = co_await Service().GoogleAdId();
  AdjustManager::OnAdvertisingIdsRead.Raise({Service().DeviceId(), googleAdid});
}

// Whether it went out.
bool Track(AdjustEventType type, const std::optional<sdk::Revenue>& revenue) {
  const QString name = engine::NameOf(type);
  const auto& events = AdjustManager::AdjustEvents();
  const auto entry = std::ranges::find(events, type, &AdjustEventStruct::eventType);

  // The branches run from no table entry, through an empty token, to a unique event already sent;
  // each logs its reason and returns false. A missing entry is an error when revenue would be
  // lost, but only a warning for a plain event.
  if (entry == events.end() && revenue) {
    engine::log::Error("Error occurred while an adjust event trying to send");
  } else if (entry == events.end()) {
    engine::log::Warning(Format("Adjust Event: {0} is not send because it is not included in prefab!", name));
  } else if (entry->ReturnAdjustEventToken().isEmpty()) {
    engine::log::Info(Format(
        revenue ? "Adjust revenue event: {0} token is null or empty!" : "Adjust event: {0} token is null or empty!",
        name));
  } else if (entry->isEventUnique && PlayerPrefsManager::IsAdjustEventSentSavedBefore(type)) {
    engine::log::Info(Format("This adjust event type: {0} is saved in local!", name));
  } else {
    Service().TrackEvent({entry->ReturnAdjustEventToken(), revenue});
    // The record is made for each event that is sent, not only for unique ones, and after the
    // send, so that an event held back above is not marked as sent.
    PlayerPrefsManager::SendAdjustEventType(type);
    return true;
  }
  return false;
}

}  // namespace

void AdjustManager::InitializeAdjust(const QString& userId) {
  // The user id is added before Start, so that it is in place when the service begins its work.
  // The loading event in turn has to follow Start.
  Service().AddSessionCallbackParameter("UserID", userId);
  Service().Start({.appToken = engine::Setting<QString>("/services/attributionAppToken"),
                   .environment = sdk::AttributionConfig::Environment::Production,
                   .allowsSuppressedLog = true,
                   .logLevel = sdk::AttributionConfig::LogLevel::Verbose});
  engine::log::Info("Adjust SDK initialized successfully");
  SendAdjustEvent(pltf_loading_start);
  // Counts of 0 and 1 pass this check; from 2 on the ids are no longer read.
  if (PlayerPrefsManager::EnteredSessionCount() <= 1) ReadAdvertisingIds();
}

void AdjustManager::SendAdjustEvent(AdjustEventType type) {
  if (Track(type, std::nullopt)) engine::log::Info(Format("Adjust event sent successfully: {0}", engine::NameOf(type)));
}

void AdjustManager::SendFreeGameAdjustEvent(GameName gameName) {
  if (const GameStarts* starts = StartsOf(gameName)) SendAdjustEvent(starts->free);
}

void AdjustManager::SendTournamentGameAdjustEvent(GameName gameName, TournamentType tournamentType) {
  const GameStarts* starts = StartsOf(gameName);
  if (!starts) return;
  // FreeToPlay matches neither check, so such a tournament sends no start event.
  if (tournamentType == TournamentType::HighScore) SendAdjustEvent(starts->highScore);
  if (tournamentType == TournamentType::TotalScore) SendAdjustEvent(starts->totalScore);
}

void AdjustManager::SendAdjustRevenueEvent(AdjustEventType type, float amount, const QString& currencyCode) {
  if (!Track(type, sdk::Revenue{amount, currencyCode})) return;
  engine::log::Info(Format("Adjust revenue event sent successfully: {0} Amount: {1} {2}", engine::NameOf(type), amount,
                           currencyCode));
}

void AdjustManager::SendAdjustRevenueEvent(AdjustEventType type, float amount, CurrencyCode currencyCode) {
  SendAdjustRevenueEvent(type, amount, engine::NameOf(currencyCode));
}

void AdjustManager::SendAdRevenueEcpmEvent(double revenue) {
  // There is no break, so an impression sends every threshold it reaches: revenue of 0.0012 sends
  // ecpm_100, ecpm_500 and ecpm_1000. The float is widened for the comparison, and 0.001f is
  // slightly above the double 0.001, so revenue of exactly 0.001 stops at ecpm_500.
  for (const auto& [threshold, type] : ECPM_THRESHOLDS) {
    if (revenue >= threshold) SendAdjustEvent(type);
  }
}

std::vector<AdjustEventStruct>& AdjustManager::AdjustEvents() { return engine::PerRun<State>().events; }

}  // namespace foundation
