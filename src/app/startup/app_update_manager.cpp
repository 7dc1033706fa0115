/*
 * Asks the server whether this version of the app may run, and shows a prompt when an update is
 * offered or required. Initialize returns true if the start can go on.
 */
#include "app/startup/app_update_manager.h"

#include <optional>

#include "backend/kit/corvane_server_api.h"
#include "backend/kit/final_result.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"

namespace app {
namespace {

constexpr int TRIES = 5;

struct State {
  bool isUpdatePopUpActive = false;
};

void CallAppUpdateCanvas(bool isForced) {
  engine::Instantiate("App/AppUpdateCanvasView", engine::Layer::Popup, {{"isForced", isForced}});
}

}  // namespace

engine::Task<bool> AppUpdateManager::Initialize() {
  std::optional<backend::PlatformVersionResponse> verdict;
  // A failed call leaves the verdict empty and is tried again, up to five calls in all.
  for (int attempt = 0; attempt < TRIES && !verdict; ++attempt) {
    const auto result = co_await backend::FinalResult(backend::CorvaneServerApi::CheckAppVersion,
                                                      {.ClientVersion = engine::AppVersion()});
    // The start-up has failed over its token, and says so itself.
    if (result.code == backend::HTTP_UNAUTHORIZED) co_return false;
    if (result) verdict = result->AndroidVersionResponse;
  }

  // No verdict after the last try counts as a refusal, so the prompt is forced then too.
  const bool isForced = !verdict || !verdict->Success;
  if (isForced || verdict->Offer) CallAppUpdateCanvas(isForced);
  // An optional offer does not count as active: Success with Offer shows a prompt that can be
  // closed, stores false and returns true.
  engine::PerRun<State>().isUpdatePopUpActive = isForced;
  co_return !isForced;
}

bool AppUpdateManager::IsUpdatePopUpActive() { return engine::PerRun<State>().isUpdatePopUpActive; }

}  // namespace app
