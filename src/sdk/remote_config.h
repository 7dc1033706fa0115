#pragma once

#include "engine/io/json.h"
#include "engine/time/routine.h"

namespace sdk {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  engine::Json config = engine::Json::object();  // a section or a scalar under each key
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Always answers; the origin says whether anything new came.
  virtual engine::Task<ConfigResponse> Fetch() = 0;
};

}  // namespace sdk
