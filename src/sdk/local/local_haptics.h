/*
 * Lists the presets played while haptics are on; those played while off are dropped, not kept for
 * later.
 */
#pragma once

#include <vector>

#include "sdk/haptics.h"

namespace sdk::local {

class LocalHaptics final : public Haptics {
 public:
  bool isEnabled = true;
  std::vector<HapticPreset> played;

  void SetEnabled(bool isOn) override { isEnabled = isOn; }

  void Play(HapticPreset preset) override {
    if (isEnabled) played.push_back(preset);
  }
};

}  // namespace sdk::local
