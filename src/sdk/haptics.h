#pragma once

namespace sdk {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  // While it is off, nothing plays.
  virtual void SetEnabled(bool isEnabled) = 0;
  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace sdk
