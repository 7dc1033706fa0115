/*
 * Looks up and changes named levels in decibels, and turns them into the linear gain that a source
 * multiplies its volume by.
 */
#include "engine/sound/mixer.h"

#include <cmath>

namespace engine::sound {

std::optional<float> Mixer::Level(const QString& parameter) const {
  const auto level = levels_.find(parameter);
  return level == levels_.end() ? std::nullopt : std::optional(level->second);
}

bool Mixer::SetLevel(const QString& parameter, float decibels) {
  const auto level = levels_.find(parameter);
  if (level != levels_.end()) level->second = decibels;
  return level != levels_.end();
}

// 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives exactly 0. A parameter that is not
// exposed counts as 0 dB.
float MixerGroup::Gain() const {
  const float decibels = mixer ? mixer->Level(parameter).value_or(0) : 0;
  return decibels > SILENCE_DB ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace engine::sound
