#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace engine::sound {

inline constexpr float SILENCE_DB = -80;

// Named levels in dB. Only the main thread reads them: sources hand their gain to the device once a frame.
class Mixer {
 public:
  void Expose(const QString& parameter) { levels_.try_emplace(parameter, 0); }

  // Both fail for a parameter that is not exposed.
  std::optional<float> Level(const QString& parameter) const;
  bool SetLevel(const QString& parameter, float decibels);

 private:
  std::map<QString, float> levels_;
};

// Where a source plays into. Its gain follows one parameter of its mixer, and is 1 without one.
struct MixerGroup {
  std::shared_ptr<Mixer> mixer;
  QString parameter;

  float Gain() const;
};

using MixerGroupPtr = std::shared_ptr<const MixerGroup>;

}  // namespace engine::sound
