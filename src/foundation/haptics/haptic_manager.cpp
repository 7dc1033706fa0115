/*
 * Gates haptic feedback behind a switch held in per-run state. SetHaptic stores the switch and
 * passes it to the service, the CallHaptic forms consult it, and both end in PlayHaptic, which
 * does not.
 */
#include "foundation/haptics/haptic_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/tween/tween.h"
#include "sdk/haptics.h"
#include "sdk/services.h"

namespace foundation {
namespace {

struct State {
  bool isOn = false;
};

}  // namespace

bool HapticManager::IsHapticOn() { return engine::PerRun<State>().isOn; }

void HapticManager::SetHaptic(bool isOpen) {
  engine::PerRun<State>().isOn = isOpen;
  sdk::Services::Current().haptics.SetEnabled(isOpen);
}

void HapticManager::CallHaptic(HapticType type) {
  if (IsHapticOn()) PlayHaptic(type);
}

void HapticManager::CallHaptic(HapticType type, float delay) {
  // The switch is read at the call, not when the delay ends.
  if (IsHapticOn()) engine::DelayedCall(engine::App(), delay, [type] { PlayHaptic(type); });
}

void HapticManager::PlayHaptic(HapticType type) {
  // An enum can hold a number outside its names, so both ends are tested before the cast to a
  // preset.
  if (type < HapticType::Selection || type > HapticType::SoftImpact) {
    return engine::log::Error("There is no haptic type " + engine::NameOf(type));
  }
  // The presets have the same names and numbers.
  sdk::Services::Current().haptics.Play(static_cast<sdk::HapticPreset>(type));
}

}  // namespace foundation
