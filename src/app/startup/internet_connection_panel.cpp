/*
 * Loops while the panel runs: it waits, asks the device or a web address for the network, and
 * passes the answer to the panel and to the input gate.
 */
#include "app/startup/internet_connection_panel.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/io/http.h"

namespace app {
namespace {

constexpr float CHECK_INTERVAL = 2;

engine::Task<bool> IsConnected() {
  if (engine::Setting("/app/usePlatformReachabilityCheck", true))
    co_return engine::Device::Current().isNetworkReachable;
  engine::log::Info("Using google web request");
  const auto response = co_await engine::http::Send({.url = engine::Setting<QString>("/app/connectivityProbe")});
  co_return response.IsSuccess();
}

}  // namespace

engine::Routine InternetConnectionPanel::CheckInternetConnection() {
  for (;;) {
    // The wait comes first, so the panel counts as connected until the first answer. The next wait
    // begins only after an answer, however long a web request takes.
    co_await Seconds(CHECK_INTERVAL);
    isConnectedToInternet = co_await IsConnected();
    engine::input::SetGate(engine::input::Gate::Connection, isConnectedToInternet);
  }
}

}  // namespace app
