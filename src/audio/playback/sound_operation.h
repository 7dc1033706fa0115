#pragma once

#include <QPointer>
#include <memory>

#include "engine/core/callback.h"
#include "engine/sound/source.h"

namespace audio {

using engine::sound::Source;

struct CadenzoGroup;
struct CadenzoSubGroup;

inline constexpr int LOOP_FOREVER = -1;

struct RangedFloat {
  float minValue = 0;
  float maxValue = 0;

  void Describe(auto& field) { field("minValue", minValue)("maxValue", maxValue); }
};

// All that is known of one sound, from its play to its clean-up. Times are in seconds.
struct SoundState {
  int operationID = 0;
  float delayTime = 0;
  float volume = 1;
  float fadeOutAt = -1;  // the position at which the fade-out starts; none unless positive
  float fadeIn = 0;
  bool randomPitch = false;
  int loop = 0;                  // the number of plays: 0 and 1 both play once
  QPointer<Source> audioSource;  // null after the clean-up, when the source may serve another sound
  RangedFloat randomRange;       // unset while either end is 0
  bool isCompleted = false;
  engine::Callback<> onComplete;
  engine::Callback<> onLoopPointReached;
  bool autoPlay = true;
  bool isStarted = false;
  bool isPlaying = false;
  bool isPaused = false;
  float startAt = 0;
  float loopAt = 0;
  float time = 0;
  bool notifyEvents = true;
  bool hasSpecialLoop = false;
  const CadenzoGroup* relatedGroup = nullptr;
  const CadenzoSubGroup* subGroup = nullptr;
  bool isTemporaryOperation = false;
  bool isActive = false;
  float length = 0;
  std::weak_ptr<SoundState> relatedOperation;
  bool isStoppedByName = false;
  bool isCleanedUp = false;

  // Nothing may start its source again.
  bool IsSilenced() const { return isCompleted || isStoppedByName; }
};

// The shared handle of one sound. Calls chain, and do no harm when the handle is empty or its sound is over:
//
//   crowd_ = audio::Sound("Ball/crowd").Play().SetLoop(audio::LOOP_FOREVER);
//   crowd_ = crowd_.Stop();
//
// Dropping the handle does not stop the sound.
class SoundOperation {
 public:
  SoundOperation() = default;
  explicit SoundOperation(std::shared_ptr<SoundState> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const SoundOperation&) const = default;
  // Not for an empty handle.
  SoundState* operator->() const { return state_.get(); }

  // Silent at once; onComplete follows at the sound's next pass. Gives an empty handle, to write back.
  SoundOperation Stop(bool notify = true) const;
  SoundOperation Complete() const;

  SoundOperation SetLoop(int loopTimes) const;
  // The position at which the fade starts, not its length: that is DefaultFadeDuration, or less near the clip's end.
  SoundOperation SetFadeOutTime(float fadeTime) const;
  // The present volume of the sound's source, from 0 to 1.
  SoundOperation SetSourceVolume(float volume) const;

  // These take effect only in the frame of the play.
  SoundOperation SetPitch(float pitchValue) const;
  SoundOperation SetRandomPitch(bool randomPitch, RangedFloat range = {}) const;
  SoundOperation SetDelay(float delayTime) const;
  SoundOperation SetFadeIn(float fadeTime) const;
  SoundOperation StartAt(float seconds) const;

  SoundOperation OnComplete(engine::Callback<> action) const;
  SoundOperation OnLoopPointReached(engine::Callback<> action) const;

  // Marks it as started.
  SoundOperation Start() const;
  // Sets its tracked time back to its start point.
  SoundOperation Rewind() const;

  SoundOperation SetSpecialLoop(int loopTimes, RangedFloat range, engine::Callback<> onLoopPointReached = {}) const;
  SoundOperation SetLoopOperation(const SoundOperation& other, bool isTemporary) const;
  SoundOperation ReleaseRelatedOperation() const;
  SoundOperation RelatedOperation() const;

 private:
  template <class Value>
  SoundOperation With(Value SoundState::*field, Value value) const {
    if (state_) (*state_).*field = std::move(value);
    return *this;
  }

  std::shared_ptr<SoundState> state_;
};

// An operation that has no source and makes no sound.
struct StubSoundOperation : SoundOperation {};

}  // namespace audio
