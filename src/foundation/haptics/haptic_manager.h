#pragma once

#include "engine/core/named_enum.h"

namespace foundation {

NAMED_ENUM(HapticType, Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact);

class HapticManager {
 public:
  // Off until the settings have said otherwise.
  static bool IsHapticOn();
  static void SetHaptic(bool isOpen);

  // These do nothing while the switch is off. The delay is in real seconds.
  static void CallHaptic(HapticType type);
  static void CallHaptic(HapticType type, float delay);

  static void PlayHaptic(HapticType type);
};

}  // namespace foundation
