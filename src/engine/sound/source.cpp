/*
 * Keeps the play state of a source apart from the voice that makes it heard. With a voice, the
 * time is read from the device; without one, Advance works it out from the frame time and the
 * pitch. Sound replaces the voice at the present time, and the setters for volume, pitch, looping,
 * mute and output pass through Tune, which does nothing without a voice.
 */
#include "engine/sound/source.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/sound_device.h"
#include "engine/sound/speaker.h"

namespace engine::sound {
namespace {

constexpr float HIGHEST_PITCH = 8;

// Unlike std::clamp, it makes 0 of what is not a number.
float UpTo(float most, float value) { return value > 0 ? std::min(value, most) : 0; }

}  // namespace

// The device holds a QPointer, which clears itself, so the destructor has nothing to deregister.
Source::Source(QObject* parent) : QObject(parent) { SoundDevice::Current().sources_.emplace_back(this); }

// Defined here because destroying voice_ needs the whole Voice type, which the header only
// declares.
Source::~Source() = default;

void Source::SetClip(ClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void Source::Play() {
  if (!clip_) return;
  // A source that was already playing goes back to 0, while a paused one keeps its time.
  if (std::exchange(isPlaying_, true)) time_ = 0;
  Sound();
  OnPlayed.Raise(this);
}

void Source::Pause() {
  // Fetches the exact position before the voice goes. If the clip has just ended, this stops the
  // source and the time becomes 0.
  if (voice_) Advance(0);
  isPlaying_ = false;
  voice_.reset();
}

void Source::Stop() {
  isPlaying_ = false;
  voice_.reset();
  time_ = 0;
}

void Source::SetTime(float seconds) {
  time_ = UpTo(clip_ ? clip_->Length() : 0, seconds);
  Sound();
}

void Source::SetVolume(float volume) {
  volume_ = UpTo(1, volume);
  Tune();
}

void Source::SetPitch(float pitch) {
  pitch_ = UpTo(HIGHEST_PITCH, pitch);
  Tune();
}

void Source::SetLooping(bool isLooping) {
  isLooping_ = isLooping;
  Tune();
}

void Source::SetMuted(bool isMuted) {
  isMuted_ = isMuted;
  Tune();
}

void Source::SetOutput(MixerGroupPtr group) {
  output_ = std::move(group);
  Tune();
}

float Source::Gain() const { return isMuted_ ? 0 : volume_ * (output_ ? output_->Gain() : 1); }

void Source::Advance(double seconds) {
  if (!isPlaying_) return;
  if (voice_) {
    const auto position = voice_->Position();
    // A voice without a position has played to its end.
    if (!position) return Stop();
    time_ = *position;
    return;
  }
  time_ += seconds * pitch_;
  if (time_ < clip_->Length()) return;
  if (!isLooping_) return Stop();
  // Keeps the overshoot: at a length of 2 seconds, 5.5 becomes 1.5.
  time_ = std::fmod(time_, clip_->Length());
}

void Source::Sound() {
  voice_.reset();
  // SetTime may set the time to the very end. No voice is made then, and the next Advance stops or
  // wraps the source.
  if (!isPlaying_ || time_ >= clip_->Length()) return;
  if (const auto& speaker = SoundDevice::Current().speaker_) voice_ = Voice::Make(speaker, clip_);
  // Before the start, so that the first samples already have the right gain and pitch.
  Tune();
  if (voice_) voice_->Start(Time());
}

void Source::Tune() {
  if (voice_) voice_->Tune(Gain(), pitch_, isLooping_);
}

}  // namespace engine::sound
