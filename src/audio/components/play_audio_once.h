#pragma once

#include "audio/playback/sound_operation.h"
#include "engine/scene/component.h"

namespace audio {

// Plays a clip, or a sound by its name, whenever it is enabled.
class PlayAudioOnce : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum UseType { ResourceName, AudioClip, ByAddress };
  Q_ENUM(UseType)

 private:
  TUNED(bool, useCadenzoSoundSources, true)
  TUNED(UseType, useType, ResourceName)
  TUNED(QString, audioReference)  // a clip, such as "Audio/click"
  TUNED(QString, resourceName)
  TUNED(bool, playOnAwake, true)

 public:
  Q_INVOKABLE void PlayAudio();
  Q_INVOKABLE void PlayOnce() { PlayAudio(); }

  // Its own, for when it does not use the pools.
  QPointer<Source> source;

 protected:
  void OnEnabled() override;
};

}  // namespace audio
