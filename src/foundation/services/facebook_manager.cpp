/*
 * Starts the social SDK, keeps the app's games for the run, and picks the game that an install
 * link names. Start stores the list first, since DeferredDeepLinkCb searches it at the end, and
 * DeepLinkGame stays empty until then.
 */
#include "foundation/services/facebook_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "sdk/services.h"
#include "sdk/social.h"

namespace foundation {
namespace {

struct State {
  std::vector<GameName> games;
  std::optional<GameName> deepLinkGame;
  bool isInitialized = false;
};

}  // namespace

engine::Task<> FacebookManager::Start(std::vector<GameName> games) {
  State& state = engine::PerRun<State>();
  state.games = std::move(games);
  sdk::Social& social = sdk::Services::Current().social;
  if (social.IsInitialized()) co_return social.ActivateApp();

  social.OnAppShown.Replace(engine::App(), &OnHideApp);
  co_await social.Initialize();
  // Set before the failure check, so code that waits for it goes on without the SDK.
  state.isInitialized = true;
  if (!social.IsInitialized()) co_return engine::log::Error("Failed to Initialize the Facebook SDK");
  social.ActivateApp();
  DeferredDeepLinkCb(co_await social.FetchDeferredAppLink());
}

bool FacebookManager::IsInitialized() { return engine::PerRun<State>().isInitialized; }

// Stops scaled time while the app is hidden: false gives scale 0, true gives 1.
void FacebookManager::OnHideApp(bool isGameShown) { engine::clock::SetTimeScale(isGameShown ? 1 : 0); }

void FacebookManager::DeferredDeepLinkCb(const std::optional<QString>& deepLinkURL) {
  const QString url = deepLinkURL.value_or(QString());
  engine::log::Info("User clicked this link: " + url);
  State& state = engine::PerRun<State>();
  // The match is case-sensitive and takes a name anywhere in the link. A null link has become
  // empty text by now and finds no game.
  const auto named =
      std::ranges::find_if(state.games, [&](GameName game) { return url.contains(engine::NameOf(game)); });
  state.deepLinkGame = named == state.games.end() ? std::nullopt : std::optional(*named);
}

std::optional<GameName> FacebookManager::DeepLinkGame() { return engine::PerRun<State>().deepLinkGame; }

}  // namespace foundation
