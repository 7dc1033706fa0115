#pragma once

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/remote_config/remote_config_records.h"

namespace foundation {

// Fetches the remote configuration once in a run, unless the setting services.useRemote is off. Until then, and when
// nothing new comes, the records hold their defaults.
class RemoteConfigManager {
 public:
  // Over when the records are final.
  static engine::Task<> Initialize();
  static bool IsInitialized();

  static const RemoteConfigRecords& Records();

  // Only after a real fetch, and before OnInitialized.
  static inline engine::Event<AdsSettingsConfig> OnAdsSettingsRead;
  // The records are final: the time for each game to take its GameDataConfig.
  static inline engine::Event<> OnInitialized;
};

}  // namespace foundation
