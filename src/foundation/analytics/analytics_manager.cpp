/*
 * Turns moments in the app into named events with parameters and hands them to the run's analytics
 * service. The game and tutorial senders collect their parameters and end in SendEvent, which adds
 * the installation id, records and flushes. Ad impressions go to the service directly. Initialize
 * comes first, since it stores the id. Facts about the created game are asked for at the moment of
 * sending, and an event that needs them is dropped when there are none.
 */
#include "foundation/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/settings.h"
#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/firebase_manager.h"
#include "sdk/services.h"

namespace foundation {
namespace {

struct State {
  sdk::EventValue installationId;  // without a value until the services are up
};

sdk::Analytics& Service() { return sdk::Services::Current().analytics; }

// Turns a parameter into log text by its type: no value gives an empty text, and a bool gives True
// or False. Numbers and strings fall to the general overload.
struct ValueText {
  QString operator()(std::monostate) const { return {}; }
  QString operator()(bool value) const { return value ? "True" : "False"; }
  QString operator()(const auto& value) const { return engine::Format("{0}", value); }
};

void Echo(const QString& eventName, const EventParameters& parameters) {
  QString line = "Eventing => Event Name: " + eventName + " \n";
  for (const auto& [key, value] : parameters) {
    line += engine::Format("Key: {0}, Value: {1} \n", key, std::visit(ValueText(), value));
  }
  engine::log::Info(line);
}

// Flushes after each successful recording instead of waiting for a batch. The complaint is a
// pattern whose {0} takes the error; a failed recording is logged and not tried again here.
void FlushOrLog(const sdk::Outcome& recorded, const QString& complaint) {
  if (recorded) {
    Service().Flush();
  } else {
    engine::log::Error(engine::Format(complaint, recorded.error));
  }
}

std::optional<CreatedGameFacts> RequireCreatedGame() {
  auto game = AnalyticsContext::CreatedGame();
  if (!game) engine::log::Warning("An event of a game was dropped, since no game has been created.");
  return game;
}

}  // namespace

void AnalyticsManager::Initialize() {
  // SendEvent adds this id to every event, so it must be stored before the first one below.
  engine::PerRun<State>().installationId = Service().InstallationId();
  if (!PlayerPrefsManager::IsPlatformFirstLoadingStartEventSend()) {
    // The flag is set before sending, so the event is not repeated at the next start even if
    // recording it fails.
    PlayerPrefsManager::SetIsPlatformFirstLoadingStartEventSend(true);
    SendEvent(AnalyticsUtility::PlatformFirstLoadingStartEventName);
    FirebaseAnalyticsManager::SendFirstLoginEvent();
  }
  SendEvent(AnalyticsUtility::PlatformLoadingStartEventName);
}

void AnalyticsManager::SendEvent(const QString& eventName, EventParameters parameters) {
  if (engine::Setting<bool>("/services/isEventLogEnabled")) Echo(eventName, parameters);
  // The id is added after the echo, so it is sent but does not show in the log.
  parameters.push_back(
      {engine::Setting<QString>("/services/installationIdKey"), engine::PerRun<State>().installationId});
  FlushOrLog(Service().RecordEvent(eventName, parameters), "Event send exception: {0}");
}

void AnalyticsManager::SendAdImpressionEvent(const sdk::AdImpression& impression) {
  // A test build sends impressions just when isSendEventsForTest is set too. SendEvent has no such
  // check.
  if (engine::Setting<bool>("/app/isTestBuild") && !engine::Setting<bool>("/app/isSendEventsForTest")) return;
  FlushOrLog(Service().RecordAdImpression(impression), "Event impression send exception: {0}");
}

void AnalyticsManager::SendGameStartEvent(GameType gameType, GameName gameName,
                                          const std::optional<TournamentFacts>& tournament) {
  if (gameType == GameType::None) return;
  EventParameters parameters{AnalyticsUtility::ZintoBalance(), AnalyticsUtility::MoneyBalance()};
  if (gameType == GameType::Tournament) {
    // Without tournament facts the event is dropped silently; with them but no created game,
    // RequireCreatedGame logs a warning first.
    const auto game = tournament ? RequireCreatedGame() : std::nullopt;
    if (!game) return;
    // The tournament's game overrides the one passed in.
    gameName = tournament->gameName;
    parameters.push_back(AnalyticsUtility::TournamentTypeParameter(tournament->type));
    parameters.push_back({"tourn_id", game->typeId});
    parameters.push_back({"entry_method", game->tournamentEntryType});
  }
  // The last argument is true for a start and false for an end, as in SendGameEndEvent.
  SendEvent(AnalyticsUtility::ReturnGameTypeEventName(gameType, gameName, true), std::move(parameters));
}

void AnalyticsManager::SendGameEndEvent(GameType gameType, EventParameters parameters) {
  if (gameType == GameType::None) return;
  // An end needs a created game for every game type, whereas a start needs it for tournaments
  // alone.
  const auto game = RequireCreatedGame();
  if (!game) return;

  parameters.push_back(AnalyticsUtility::ZintoBalance());
  parameters.push_back(AnalyticsUtility::MoneyBalance());
  // The tiers count from 1, so the three array places become booster_t1_use, booster_t2_use and
  // booster_t3_use.
  for (int tier = 1; const int useCount : game->boosterUseCounts) {
    parameters.push_back({engine::Format("booster_t{0}_use", tier++), useCount});
  }
  if (gameType == GameType::Tournament) {
    parameters.push_back(AnalyticsUtility::TournamentTypeParameter(game->tournamentType));
    parameters.push_back({"tourn_id", game->typeId});
  } else if (gameType == GameType::Duel) {
    parameters.push_back({"opponent_id", game->duelRivalDisplayName});
    parameters.push_back({"opponent_score", game->duelRivalGameScore});
  }
  SendEvent(AnalyticsUtility::ReturnGameTypeEventName(gameType, game->gameName, false), std::move(parameters));
}

void AnalyticsManager::SendGameTutorialStepEvent(int step) {
  if (const auto game = RequireCreatedGame()) {
    SendEvent(AnalyticsUtility::ReturnGameTutorialStepEventName(game->gameName, step));
  }
}

// The caller names the game, so this is sent even when no game has been created.
void AnalyticsManager::SendGameTutorialCompletedEvent(int gameOrder, GameName gameName) {
  SendEvent(AnalyticsUtility::PlatformCompletedGameTutorialEventName,
            {{"game_order_number", gameOrder}, AnalyticsUtility::GameTypeParameter(gameName)});
}

}  // namespace foundation
