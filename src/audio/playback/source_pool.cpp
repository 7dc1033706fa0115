/*
 * Keeps the sources of one bus, lends out idle ones and mutes them together. Reserve puts a source
 * on a second list, where it stays barred from other callers until Release.
 */
#include "audio/playback/source_pool.h"

namespace audio {
namespace {

// A level below this was itself saved from a mute.
constexpr float LOWEST_RESTORED_DB = -60;

}  // namespace

void SourcePool::Fill(int count, Source* first, const MixerGroupPtr& output) {
  if (!sources_.empty() || count <= 0) return;
  // The given source counts towards the total, so a count of 4 then makes three more.
  if (first) sources_.emplace_back(first);
  while (std::ssize(sources_) < count) AddNewAudioSource(output);
}

Source* SourcePool::AddNewAudioSource(const MixerGroupPtr& output) {
  auto* source = new Source(owner_);
  source->SetOutput(output);
  // A source added while the bus is muted starts out muted.
  source->SetMuted(isMuted_);
  return sources_.emplace_back(source);
}

Source* SourcePool::Reserve(const std::function<bool(const Source*)>& isInUse) {
  for (Source* source : sources_) {
    // A source that still holds a clip is passed over even when it is silent.
    if (!source || source->IsPlaying() || source->CurrentClip() || isInUse(source)) continue;
    if (std::ranges::count(selectedSources_, source, &QPointer<Source>::data) > 0) continue;
    return selectedSources_.emplace_back(source);
  }
  return nullptr;
}

void SourcePool::Release(const Source* source) {
  std::erase_if(selectedSources_, [source](const Source* selected) { return selected == source; });
}

void SourcePool::ToggleMute(bool mute, const MixerGroupPtr& group, const QString& parameter) {
  if (group && group->mixer) {
    if (mute) {
      // A level of -20 is saved and comes back. A second mute saves the silent level instead, and
      // the unmute then goes to 0.
      levelBeforeMute_ = group->mixer->Level(parameter).value_or(0);
    } else if (levelBeforeMute_ < LOWEST_RESTORED_DB) {
      levelBeforeMute_ = 0;
    }
    group->mixer->SetLevel(parameter, mute ? engine::sound::SILENCE_DB : levelBeforeMute_);
  }
  MuteSources(mute);
  isMuted_ = mute;
}

void SourcePool::MuteSources(bool mute) {
  for (Source* source : sources_) {
    if (source) source->SetMuted(mute);
  }
}

}  // namespace audio
