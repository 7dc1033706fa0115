#pragma once

#include <QObject>

#include "sdk/remote_config.h"

namespace sdk::local {

class LocalRemoteConfig final : public QObject, public RemoteConfig {
 public:
  LocalRemoteConfig();

  // data/remote_config.json, with the setting services.standIns.remoteConfig laid over it.
  engine::Json published;
  ConfigOrigin origin = ConfigOrigin::Remote;

  int fetchCount = 0;

  engine::Task<ConfigResponse> Fetch() override;
};

}  // namespace sdk::local
