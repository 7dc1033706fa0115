#pragma once

#include "audio/sounds.h"
#include "engine/scene/component.h"

namespace audio {

// Starts a sound on demand, which then loops until it is stopped.
class CadenzoSoundAction : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QString, soundGroup)

 public:
  Q_INVOKABLE void TriggerSound() { Sound(soundGroup).Play().SetLoop(LOOP_FOREVER); }
};

}  // namespace audio
