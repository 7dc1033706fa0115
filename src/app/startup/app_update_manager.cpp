#include "app/startup/app_update_manager.h"

#include <memory>
#include <optional>

#include "backend/kit/corvane_server_api.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"

namespace app {
namespace {

constexpr int TRIES = 5;

struct State {
  bool isUpdatePopUpActive = false;
};

using Verdict = std::optional<backend::PlatformVersionResponse>;

// Listens to the callbacks: after an expired token, only they hear the answer to the request that is sent again.
engine::Task<Verdict> AskForVerdict() {
  const auto answer = std::make_shared<std::optional<Verdict>>();
  backend::CorvaneServerApi::CheckAppVersion(
      {.ClientVersion = engine::AppVersion()},
      {engine::App(),
       [answer](const backend::CheckVersionResponse& reply) { answer->emplace(reply.AndroidVersionResponse); }},
      {engine::App(), [answer](const QString&, int code) {
         if (code != backend::HTTP_UNAUTHORIZED) answer->emplace();
       }});
  co_await engine::Until([answer] { return answer->has_value(); });
  co_return **answer;
}

engine::Task<Verdict> CheckAppVersion() {
  Verdict verdict;
  for (int attempt = 0; attempt < TRIES && !verdict; ++attempt) verdict = co_await AskForVerdict();
  co_return verdict;
}

}  // namespace

engine::Task<bool> AppUpdateManager::Initialize() {
  const auto verdict = co_await CheckAppVersion();
  const bool isForced = !verdict || !verdict->Success;
  if (isForced || verdict->Offer)
    engine::Instantiate("App/AppUpdateCanvasView", engine::Layer::Popup, {{"isForced", isForced}});
  engine::PerRun<State>().isUpdatePopUpActive = isForced;
  co_return !isForced;
}

bool AppUpdateManager::IsUpdatePopUpActive() { return engine::PerRun<State>().isUpdatePopUpActive; }

}  // namespace app
