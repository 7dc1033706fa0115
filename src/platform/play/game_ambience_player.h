#pragma once

#include "audio/playback/sound_operation.h"
#include "engine/scene/component.h"

namespace platform {

// Loops a game's music for as long as the game exists: GameAmbiencePlayer { ambienceSoundGroup: "Bingo/ambience" }
class GameAmbiencePlayer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(QString, ambienceSoundGroup)

 protected:
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  audio::SoundOperation soundOperation_;
};

}  // namespace platform
