#pragma once

#include <algorithm>
#include <vector>

#include "engine/sound/sound_device.h"
#include "engine/sound/source.h"
#include "tests/robot/rig.h"

namespace robot {

// Tells which sounds play, from its making on and across restarts. Names are those of the tables: "Trivia/correct".
class Ears : public QObject {
 public:
  struct Played {
    QString name;
    float pitch;
    float gain;  // 0 when it was muted
  };

  explicit Ears(Rig& rig) : rig_(rig) {
    engine::sound::OnPlayed.Listen(this, [this](const engine::sound::Source* source) {
      played.push_back({source->CurrentClip()->Name(), source->Pitch(), source->Gain()});
    });
  }

  std::vector<Played> played;

  int Count(const QString& name) const { return static_cast<int>(std::ranges::count(played, name, &Played::name)); }

  // The source that is playing it now, audibly or not; null when there is none.
  const engine::sound::Source* SourceOf(const QString& name) const {
    for (const auto& source : engine::sound::SoundDevice::Current().Sources()) {
      if (source && source->IsPlaying() && source->CurrentClip()->Name() == name) return source;
    }
    return nullptr;
  }

  bool Hears(const QString& name) const {
    const auto* source = SourceOf(name);
    return source && source->Gain() > 0;
  }

  // Lets that much time pass and gives what was mixed meanwhile: mono, at SoundDevice::RECORDING_RATE.
  std::vector<float> Record(float seconds) {
    engine::sound::SoundDevice::Current().StartRecording();
    rig_.Wait(seconds);
    return engine::sound::SoundDevice::Current().EndRecording();
  }

 private:
  Rig& rig_;
};

}  // namespace robot
