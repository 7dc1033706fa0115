/*
 * Builds the configuration once, from an asset and the settings, and answers fetches from it.
 */
#include "sdk/local/local_remote_config.h"

#include "engine/core/settings.h"
#include "engine/io/storage.h"

namespace sdk::local {

LocalRemoteConfig::LocalRemoteConfig() {
  const QByteArray address = engine::Setting<QString>("/services/standIns/partnerAddress").toUtf8();
  // The address is put in before parsing, so it must leave the JSON valid; text that does not
  // parse gives an empty object.
  published = engine::ParseJson(engine::ReadAsset("Sdk/data/remote_config.json").replace("{local}", address))
                  .value_or(engine::Json::object());
  if (const engine::Json& changes = engine::SettingAt("/services/standIns/remoteConfig"); changes.is_object()) {
    // Nested objects are merged key by key, and a null removes its key.
    published.merge_patch(changes);
  }
}

engine::Task<ConfigResponse> LocalRemoteConfig::Fetch() {
  ++fetchCount;
  co_await engine::NextFrame();
  ConfigResponse response;
  response.origin = origin;
  if (origin != ConfigOrigin::Default) response.config = published;
  co_return response;
}

}  // namespace sdk::local
