/*
 * Plays clips through two pools of sources, one for background music and one for the other sounds,
 * and keeps an operation with shared state for each sound it starts. A play call finds a source,
 * creates the operation, fills it in and ends in StartPlayback. Stopping and pausing then walk
 * over the kept operations and act on their sources. The settings supply the mixers and the size
 * of the pools, and are loaded when first needed.
 */
#include "audio/cadenzo.h"

#include "audio/catalogue/log_wrapper.h"

namespace audio {
namespace {

constexpr auto SETTINGS_ASSET = "Audio/data/CadenzoSettings.json";

// Empty until the settings are first needed or set.
std::optional<CadenzoSettings>& KeptSettings() { return engine::PerRun<std::optional<CadenzoSettings>>(); }

// Returns a reference to the argument or into the settings, so use it at once and do not keep it.
const MixerGroupPtr& OrDefault(const MixerGroupPtr& group) { return group ? group : Cadenzo::Settings().defaultMixer; }

// Without a group or a mixer there is nothing to set, and the call passes silently.
void SetLevel(const MixerGroupPtr& group, const QString& parameter, float decibels) {
  if (group && group->mixer) group->mixer->SetLevel(parameter, decibels);
}

ClipPtr ClipOf(const SoundOperation& operation) {
  return operation->audioSource ? operation->audioSource->CurrentClip() : nullptr;
}

}  // namespace

Cadenzo::Cadenzo() { Initialize(); }

// Loads the asset on first use. If SetSettings was called earlier, the asset is not read at all.
CadenzoSettings& Cadenzo::Settings() {
  if (!KeptSettings()) SetSettings(CadenzoSettings::Load(SETTINGS_ASSET));
  return *KeptSettings();
}

void Cadenzo::SetSettings(CadenzoSettings settings) { KeptSettings() = std::move(settings); }

// Both pools are filled on each call, but a given source joins just one of them: the music pool
// for BgMusic, the other for any other type.
void Cadenzo::Initialize(Source* addOnInit, SoundType type) {
  soundRoutines_.clear();
  const CadenzoSettings& settings = Settings();
  const bool isMusic = type == SoundType::BgMusic;
  audioSources_.Fill(settings.InitialSourceCount, isMusic ? nullptr : addOnInit, OrDefault(settings.sfxMixer));
  musicSources_.Fill(settings.InitialSourceCount, isMusic ? addOnInit : nullptr, OrDefault(settings.musicMixer));
}

// A source that still has a routine is taken as busy. If the pool has none to spare it grows by
// one, so a sound is not dropped for lack of a source. Default and Sfx share a pool and differ
// only in the mixer that a new source gets.
Source* Cadenzo::GetAvailableSource(SoundType type) {
  const auto take = [this](SourcePool& pool, const MixerGroupPtr& outputOfNew) {
    Source* free = pool.Reserve([this](const Source* source) { return HasRoutine(source); });
    return free ? free : pool.AddNewAudioSource(outputOfNew);
  };
  switch (type) {
    case SoundType::Default:
      return take(audioSources_, Settings().defaultMixer);
    case SoundType::Sfx:
      return take(audioSources_, Settings().sfxMixer);
    case SoundType::BgMusic:
      return take(musicSources_, Settings().musicMixer);
  }
  return new Source(this);
}

SoundOperation Cadenzo::CreateNewSoundOperation(SoundState state) {
  // The map is sorted, so its last key is the highest: after 0, 1 and 4 comes 5. An empty map
  // starts again at 0.
  const int id = soundOperations_.empty() ? 0 : soundOperations_.rbegin()->first + 1;
  state.operationID = id;
  return soundOperations_[id] = SoundOperation(std::make_shared<SoundState>(std::move(state)));
}

// The stub is a normal operation at volume 0, with an id and a place in the map like the others.
StubSoundOperation Cadenzo::CreateNewStubSoundOperation() { return {CreateNewSoundOperation({.volume = 0})}; }

// Gives back an empty operation if the item is not of the clip type or has no clip, so callers
// have to test the result before using it.
SoundOperation Cadenzo::PlayThis(const CadenzoSingleData& item, Source* source, SoundType type) {
  if (item.EffectiveUsageType() != AudioUseType::AudioClip) return {};
  if (!item.clip) {
    LogWrapper::Error("The clip you want to use has no resource name assigned");
    return {};
  }
  if (!source) source = GetAvailableSource(type);
  source->SetOutput(item.mixerGroup);
  // Created here and not in PlayAudioClip, which would make one without the item's delay, volume
  // and loop.
  const SoundOperation operation = CreateNewSoundOperation({
      .delayTime = item.delay,
      .volume = item.volume,
      .loop = item.loop,
      .loopAt = item.clip->Length(),
      .subGroup = item.subGroup,
  });
  return PlayAudioClip(item.clip, source, type, nullptr, operation);
}

// Plays the items one after another by adding up their lengths: clips of 2, 3 and 1 seconds get
// delays of 0, 2 and 5. The span is writable, and the caller's items are left with pitch and
// volume at 1.
std::vector<SoundOperation> Cadenzo::PlayThis(std::span<CadenzoSingleData> items, Source* source) {
  std::vector<SoundOperation> operations;
  float delay = 0;
  for (CadenzoSingleData& item : items) {
    item.pitch = item.volume = 1;
    // The given source goes to the first item alone, and the later ones take theirs from the pool.
    // An item that was refused adds no delay but keeps its place in the result.
    operations.push_back(PlayThis(item, std::exchange(source, nullptr)).SetDelay(delay));
    if (operations.back()) delay += operations.back()->length;
  }
  return operations;
}

SoundOperation Cadenzo::PlayAudioClip(const ClipPtr& clip, Source* source, SoundType type, const CadenzoGroup* group,
                                      SoundOperation operation) {
  if (!source) source = GetAvailableSource(type);
  // A missing clip is logged but does not end the call: the operation goes on with length 0, so
  // that a clip can still be set.
  if (!clip) {
    LogWrapper::Error(
        "The clip you're trying to play is null!, Cadenzo will still wait for a few frames for setting the clip later");
  }
  if (!operation) operation = CreateNewSoundOperation({.relatedGroup = group});
  source->SetClip(clip);
  operation->length = clip ? clip->Length() : 0;
  operation->audioSource = source;
  operation->isActive = true;
  // Comes last, when the clip, the source and the length are in place.
  StartPlayback(operation);
  return operation;
}

void Cadenzo::SetDelayed(const SoundOperation& operation) {
  // Only a sound that has not begun can be delayed, and a delay of 0 or less changes nothing.
  if (!operation || operation->delayTime <= 0 || operation->isCompleted || operation->isPlaying) return;
  if (Source* source = operation->audioSource; source && soundOperations_.contains(operation->operationID)) {
    // The earlier start may still be pending, so it is called off first. Otherwise the sound would
    // have two routines.
    source->Stop();
    StopRoutineOf(source);
  }
  StartPlayback(operation);
}

// Stops the source itself and marks the operation, while StopAudioClip goes through the
// operation's own Stop. Both act on each match and not just the first.
void Cadenzo::StopThis(const QString& name) {
  for (const auto& [id, operation] : soundOperations_) {
    if (const ClipPtr clip = ClipOf(operation); clip && clip->Name() == name) {
      operation->audioSource->Stop();
      operation->isStoppedByName = true;
    }
  }
}

void Cadenzo::StopAudioClip(const ClipPtr& clip) {
  for (const auto& [id, operation] : soundOperations_) {
    if (operation->audioSource && ClipOf(operation) == clip) operation.Stop();
  }
}

// The flags change even for operations without a source, so that UnPauseAll finds them all in the
// same state.
void Cadenzo::PauseAll() {
  for (const auto& [id, operation] : soundOperations_) {
    operation->isPlaying = false;
    operation->isPaused = true;
    if (operation->audioSource) operation->audioSource->Pause();
  }
  isPaused_ = true;
}

void Cadenzo::UnPauseAll() {
  for (const auto& [id, operation] : soundOperations_) {
    operation->isPlaying = true;
    operation->isPaused = false;
    // A silenced operation is marked as playing again, but its source is not started.
    if (operation->audioSource && !operation->IsSilenced()) operation->audioSource->Play();
  }
  isPaused_ = false;
}

// Falls back to the default mixer if no mixer is set for effects.
void Cadenzo::ToggleMuteSfx(bool mute) {
  audioSources_.ToggleMute(mute, OrDefault(Settings().sfxMixer), Settings().exposedSfxMixerValue);
}

void Cadenzo::ToggleMuteMusic(bool mute) {
  musicSources_.ToggleMute(mute, OrDefault(Settings().musicMixer), Settings().exposedMusicMixerValue);
}

void Cadenzo::ToggleMuteAllAudio(bool mute) {
  ToggleMuteMusic(mute);
  ToggleMuteSfx(mute);
}

// Has no such fallback: without a mixer for effects the volume call does nothing.
void Cadenzo::SetSfxVolume(float decibels) { SetLevel(Settings().sfxMixer, Settings().exposedSfxMixerValue, decibels); }

void Cadenzo::SetMusicVolume(float decibels) {
  SetLevel(Settings().musicMixer, Settings().exposedMusicMixerValue, decibels);
}

// Raises the event and leaves the vibrating to whoever listens.
void Cadenzo::Vibrate() {
  if (vibrationsAreEnabled_) OnVibrate.Raise();
}

}  // namespace audio
