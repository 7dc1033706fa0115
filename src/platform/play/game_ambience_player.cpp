#include "platform/play/game_ambience_player.h"

#include "audio/cadenzo.h"

namespace platform {

void GameAmbiencePlayer::OnEnabled() {
  if (ambienceSoundGroup.isEmpty() || soundOperation_) return;
  const auto& music = audio::MusicGroup(ambienceSoundGroup).Music;
  if (music.empty()) return;
  soundOperation_ = audio::Cadenzo::Instance()
                        .PlayThis(music.front(), nullptr, audio::SoundType::BgMusic)
                        .SetLoop(audio::LOOP_FOREVER);
}

// The position at which the fade starts, which has long been passed.
void GameAmbiencePlayer::OnDestroyed() { soundOperation_.SetFadeOutTime(0.5f); }

}  // namespace platform
