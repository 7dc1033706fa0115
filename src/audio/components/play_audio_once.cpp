/*
 * Plays the configured sound through the manager, on a source of its own or on a pooled one.
 */
#include "audio/components/play_audio_once.h"

#include "audio/cadenzo.h"
#include "audio/catalogue/log_wrapper.h"

namespace audio {

void PlayAudioOnce::OnEnabled() {
  // Made before the first play needs it, and kept when the component is enabled again.
  if (!useCadenzoSoundSources && !source) source = new Source(this);
  if (playOnAwake) PlayAudio();
}

void PlayAudioOnce::PlayAudio() {
  Source* own = useCadenzoSoundSources ? nullptr : source.data();
  switch (useType) {
    case ResourceName:
      Cadenzo::Instance().PlayThis(resourceName, own);
      break;
    case AudioClip:
      Cadenzo::Instance().PlayAudioClip(FindClip(audioReference), own);
      break;
    case ByAddress:
      LogWrapper::Error(
          "You wanted to use an addressable asset but you didn't configure cadenzo to work with addressables!");
      break;
  }
}

}  // namespace audio
