/*
 * Starts the services in order, then the remote configuration and then analytics. Each attempt
 * sets the user id, initializes the core, starts data collection and signs in anonymously if
 * nobody is signed in. The user id lives in per-run state, so a change made between attempts is
 * used by the next one.
 */
#include "foundation/services/engine_services_manager.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "sdk/core_services.h"
#include "sdk/services.h"

namespace foundation {
namespace {

constexpr int MAX_ATTEMPTS = 5;

struct State {
  QString userId;
  bool isInitialized = false;
};

engine::Task<sdk::Outcome> StartServices() {
  const sdk::Services services = sdk::Services::Current();
  services.core.SetExternalUserId(engine::PerRun<State>().userId);
  const sdk::Outcome started = co_await services.core.Initialize();
  if (!started) co_return started;
  services.analytics.StartDataCollection();
  if (services.core.IsSignedIn()) co_return sdk::Outcome::Success();
  co_return co_await services.core.SignInAnonymously();
}

}  // namespace

engine::Task<> EngineServicesManager::Initialize(QString userId) {
  // Replacing the whole state also clears isInitialized.
  engine::PerRun<State>() = {.userId = std::move(userId)};
  for (int attempt = 1;; ++attempt) {
    const sdk::Outcome outcome = co_await StartServices();
    if (outcome) break;
    engine::log::Error("The services did not start: " + outcome.error);
    // The fifth failure quits and returns, so the steps below do not run and IsInitialized() stays
    // false.
    if (attempt == MAX_ATTEMPTS) co_return engine::Quit();
  }
  co_await RemoteConfigManager::Initialize();
  AnalyticsManager::Initialize();
  engine::PerRun<State>().isInitialized = true;
}

bool EngineServicesManager::IsInitialized() { return engine::PerRun<State>().isInitialized; }

void EngineServicesManager::SetExternalUserId(const QString& userId) {
  // Stored as well as passed on, since StartServices reads the id from the state.
  engine::PerRun<State>().userId = userId;
  sdk::Services::Current().core.SetExternalUserId(userId);
}

}  // namespace foundation
