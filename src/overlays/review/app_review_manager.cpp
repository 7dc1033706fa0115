/*
 * Fetches the store's review info ahead of time, decides when the rate prompt may open, and
 * launches the review or falls back on the store's page. One State per run holds the fetched info,
 * the task that fetches it and the flag for an open prompt. CheckAppReviewPopUp passes its
 * callback on to the canvas, which calls it on closing; the paths that show no prompt call it
 * themselves.
 */
#include "overlays/review/app_review_manager.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/share.h"
#include "overlays/review/rate_us_canvas.h"
#include "sdk/review.h"
#include "sdk/services.h"

namespace overlays {
namespace {

using foundation::PlayerPrefsManager;

constexpr char RATE_US_PATH[] = "Overlays/RateUsCanvasView";

struct State {
  std::optional<sdk::ReviewInfo> reviewInfo;
  engine::Task<> preparation;
  // True from the decision to prompt, before the template has loaded, until the prompt closes. A
  // second check in that time goes straight on.
  bool isPrompting = false;
};

State& TheState() { return engine::PerRun<State>(); }

engine::Task<> Prepare() {
  const auto info = co_await sdk::Services::Current().review.RequestReviewFlow();
  TheState().reviewInfo = info;
}

// The store's page for the app, in the browser.
void DirectlyOpen() { engine::OpenLink(foundation::StorePageLink()); }

engine::Task<> LaunchReview() {
  State& state = TheState();
  if (!state.reviewInfo) {
    // The early fetch has failed or is still under way. It is stopped so that a single request is
    // left to fill reviewInfo.
    state.preparation.Stop();
    co_await Prepare();
  }
  // Taking the info out leaves the slot empty, so a later review fetches anew instead of launching
  // with used info.
  const auto info = std::exchange(state.reviewInfo, std::nullopt);
  if (info && co_await sdk::Services::Current().review.LaunchReviewFlow(*info)) co_return;
  DirectlyOpen();
}

// A wallet transfer is due each time; a tournament's end once, and not after more than one
// tournament has been played.
bool IsPromptDue(AppReviewSourceType source) {
  switch (source) {
    case AppReviewSourceType::WalletTransfer:
      return true;
    case AppReviewSourceType::TournamentGameEnd:
      return !PlayerPrefsManager::IsAppReviewSourceTypeRequested(source) &&
             PlayerPrefsManager::ReturnTotalPlayedTournamentCount() <= 1;
  }
  engine::log::Error("appReviewSourceType is out of range: " + engine::NameOf(source));
  return false;
}

// The prompt has closed: the caller goes on.
void OnReviewRequestCompleted(const engine::Callback<>& action) {
  TheState().isPrompting = false;
  action();
}

engine::Task<> OpenAppReviewCanvas(AppReviewSourceType source, engine::Callback<> action) {
  TheState().isPrompting = true;
  // The flag is cleared before the caller's action runs, so that action may itself ask for a
  // prompt again.
  const engine::Callback<> onClosed{engine::App(), [action] { OnReviewRequestCompleted(action); }};
  QQmlComponent* prompt = co_await engine::LoadTemplate(RATE_US_PATH);
  if (auto* canvas = engine::Instantiate<RateUsCanvas>(prompt, engine::LayerItem(engine::Layer::Onboarding))) {
    canvas->ActivateCanvas(source, onClosed);
  } else {
    // Without a canvas nobody else would call this: the flag would stay set and the caller would
    // wait forever.
    onClosed();
  }
}

}  // namespace

void AppReviewManager::InitReview() { TheState().preparation = Prepare(); }

void AppReviewManager::CheckAppReviewPopUp(AppReviewSourceType source,
                                           engine::Callback<> onReviewPopUpRequestedAction) {
  if (PlayerPrefsManager::IsRateUsPopUpShowed() || TheState().isPrompting) return onReviewPopUpRequestedAction();
  engine::log::Info(engine::Format("Check App Review, app review source type: {0}", engine::NameOf(source)));
  // Must be read before the source is marked as requested, or a tournament's end would never be
  // due.
  const bool isDue = IsPromptDue(source);
  PlayerPrefsManager::SetAppReviewSourceTypeRequestedAsDone(source);
  if (isDue) {
    OpenAppReviewCanvas(source, std::move(onReviewPopUpRequestedAction));
  } else {
    onReviewPopUpRequestedAction();
  }
}

void AppReviewManager::RequestAppReview() {
  engine::log::Info("Request App Review!");
  // Recorded before the outcome is known, so a failed launch ends the prompts too.
  PlayerPrefsManager::SetIsRateUsPopUpShowed();
  engine::log::Info("Android Request App Review!");
  LaunchReview();
}

}  // namespace overlays
