#pragma once

#include <map>
#include <span>
#include <vector>

#include "audio/catalogue/cadenzo_settings.h"
#include "audio/playback/cadenzo_singleton.h"
#include "audio/playback/source_pool.h"
#include "audio/sounds.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace audio {

// The audio manager: two pools of sources, the live operations, and the switches over them. Most features need only
// audio::Sound. A null source means a pooled one, and a play that fails gives an empty handle.
class Cadenzo : public CadenzoSingleton<Cadenzo> {
 public:
  Cadenzo();

  static CadenzoSettings& Settings();
  static void SetSettings(CadenzoSettings settings);
  static CadenzoGroup CreateLevelGroup() { return {.IsGlobalGroup = false}; }

  // Forgets which routine drives which source, and fills the pools that are empty.
  void Initialize(Source* addOnInit = nullptr, SoundType type = SoundType::Default);

  SoundOperation PlayThis(const CadenzoSingleData& item, Source* source = nullptr, SoundType type = SoundType::Default);
  // One after another, with a handle for each item. Only the first takes the given source.
  std::vector<SoundOperation> PlayThis(std::span<CadenzoSingleData> items, Source* source = nullptr);
  // By catalogue name or, when there is no catalogue, by resource name: that plays a frame later, without a handle.
  SoundOperation PlayThis(const QString& fileName, Source* source = nullptr, SoundType type = SoundType::Default,
                          const CadenzoGroup* group = nullptr);
  SoundOperation PlayThis(const SoundEnum& soundFx, Source* source = nullptr, SoundType type = SoundType::Default);
  template <engine::NamedEnum Id>
  SoundOperation PlayThis(Id soundFx, Source* source = nullptr, SoundType type = SoundType::Default) {
    return PlayThis(SoundEnum{static_cast<int>(soundFx), engine::NameOf(soundFx)}, source, type);
  }
  SoundOperation PlayIfItsOnDictionary(const QString& name, Source* source = nullptr,
                                       SoundType type = SoundType::Default);
  SoundOperation PlayAudioClip(const ClipPtr& clip, Source* source = nullptr, SoundType type = SoundType::Default,
                               const CadenzoGroup* group = nullptr, SoundOperation operation = {});
  StubSoundOperation CreateNewStubSoundOperation();
  // Starts the routine of an operation that is not yet playing anew, so that it waits for its delay.
  void SetDelayed(const SoundOperation& operation);

  void StopThis(const SoundOperation& operation, bool notify = true) { operation.Stop(notify); }
  void StopWithoutNotify(const SoundOperation& operation) { operation.Stop(false); }
  // Silences the clips of that name; their operations complete at their end point.
  void StopThis(const QString& name);
  void StopThis(const SoundEnum& soundFx);
  template <engine::NamedEnum Id>
  void StopThis(Id soundFx) {
    StopThis(SoundEnum{static_cast<int>(soundFx), engine::NameOf(soundFx)});
  }
  void StopAudioClip(const ClipPtr& clip);

  // Sounds that start meanwhile are not paused.
  void PauseAll();
  void UnPauseAll();
  bool IsPaused() const { return isPaused_; }

  void ToggleMuteSfx(bool mute);
  void ToggleMuteMusic(bool mute);
  void ToggleMuteAllAudio(bool mute);
  void ToggleMuteAllAudioSources(bool mute) { audioSources_.MuteSources(mute); }
  void ToggleMuteAllMusicSources(bool mute) { musicSources_.MuteSources(mute); }
  bool IsSfxMuted() const { return audioSources_.IsMuted(); }
  bool IsMusicMuted() const { return musicSources_.IsMuted(); }
  bool AllMuted() const { return IsMusicMuted() && IsSfxMuted(); }
  void SetSfxVolume(float decibels);
  void SetMusicVolume(float decibels);

  void ToggleVibration(bool isEnabled) { vibrationsAreEnabled_ = isEnabled; }
  bool VibrationsAreEnabled() const { return vibrationsAreEnabled_; }
  void Vibrate();
  // For a device that can vibrate.
  engine::Event<> OnVibrate;

  const SourcePool& Pool(SoundType type) const { return type == SoundType::BgMusic ? musicSources_ : audioSources_; }
  const std::map<int, SoundOperation>& Operations() const { return soundOperations_; }

 private:
  struct SourceRoutine {
    QPointer<Source> source;
    engine::Routine routine;
  };

  Source* GetAvailableSource(SoundType type);
  SoundOperation CreateNewSoundOperation(SoundState state);
  engine::Task<> PlayFromResources(QString name, QPointer<Source> source, SoundType type, const CadenzoGroup* group);

  void StartPlayback(const SoundOperation& operation);
  bool HasRoutine(const Source* source) const;
  void StopRoutineOf(const Source* source);
  engine::Routine PlayAudio(SoundOperation operation);
  engine::Routine FadeOut(SoundOperation operation);
  void CleanUp(const SoundOperation& operation, Source* source);
  void RemoveFromDictionaries(const Source* source, const SoundOperation& operation);

  SourcePool audioSources_{this};
  SourcePool musicSources_{this};
  std::vector<SourceRoutine> soundRoutines_;
  std::map<int, SoundOperation> soundOperations_;
  std::map<QString, ClipPtr> cachedClips_;
  bool isPaused_ = false;
  bool vibrationsAreEnabled_ = false;
};

}  // namespace audio
