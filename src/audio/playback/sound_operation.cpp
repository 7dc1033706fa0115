/*
 * Carries out the calls of the chainable sound handle. The setters write a field of the shared
 * SoundState through With and return the same handle, so copies of it see the change and an empty
 * handle passes through unharmed. Stop and SetSourceVolume also act on the source directly. Two
 * operations can be linked as a pair, and Stop and Complete then reach the partner too.
 */
#include "audio/playback/sound_operation.h"

#include "audio/cadenzo.h"
#include "audio/catalogue/log_wrapper.h"

namespace audio {

// The links are cut last, because Complete and the lookup after it still need the partner. A
// cleaned-up sound is left alone, as its old source may by then play another one.
SoundOperation SoundOperation::Stop(bool notify) const {
  if (!state_) LogWrapper::Warning("This sound operation handle is invalid, that is completed and destroyed");
  if (!state_ || state_->isCleanedUp) return {};

  if (state_->audioSource) state_->audioSource->Stop();
  state_->notifyEvents = notify;
  Complete();
  if (const SoundOperation related = RelatedOperation(); related && related->audioSource) related->audioSource->Stop();
  ReleaseRelatedOperation();
  return {};
}

SoundOperation SoundOperation::Complete() const {
  if (!state_) return {};
  state_->isCompleted = true;
  // With a clip at hand the tracked time jumps to its end; without one it stays where it was.
  if (const Source* source = state_->audioSource; source && source->CurrentClip()) {
    state_->time = source->CurrentClip()->Length();
  }
  if (const SoundOperation related = RelatedOperation()) related->isCompleted = true;
  return *this;
}

SoundOperation SoundOperation::SetLoop(int loopTimes) const { return With(&SoundState::loop, loopTimes); }

SoundOperation SoundOperation::SetFadeOutTime(float fadeTime) const { return With(&SoundState::fadeOutAt, fadeTime); }

SoundOperation SoundOperation::SetSourceVolume(float volume) const {
  if (state_ && state_->audioSource) state_->audioSource->SetVolume(volume);
  return *this;
}

SoundOperation SoundOperation::SetPitch(float pitchValue) const {
  // Equal ends leave nothing to chance: SetPitch(1.45) gives the range {1.45, 1.45}.
  return With(&SoundState::randomPitch, true).With(&SoundState::randomRange, {pitchValue, pitchValue});
}

SoundOperation SoundOperation::SetRandomPitch(bool randomPitch, RangedFloat range) const {
  // The default {0, 0} sums to 0 and keeps the earlier range, while {1, 2} sums to 5 and replaces
  // it.
  const bool isGiven = range.minValue * range.minValue + range.maxValue * range.maxValue >= 1e-10f;
  if (isGiven) With(&SoundState::randomRange, range);
  return With(&SoundState::randomPitch, randomPitch);
}

SoundOperation SoundOperation::SetDelay(float delayTime) const {
  // The argument is worked out first, so the delay is in the state before the manager gets the
  // handle.
  Cadenzo::Instance().SetDelayed(With(&SoundState::delayTime, delayTime));
  return *this;
}

SoundOperation SoundOperation::SetFadeIn(float fadeTime) const { return With(&SoundState::fadeIn, fadeTime); }

// Rewind has to come second, since it copies startAt into the tracked time: StartAt(2) leaves both
// at 2.
SoundOperation SoundOperation::StartAt(float seconds) const { return With(&SoundState::startAt, seconds).Rewind(); }

SoundOperation SoundOperation::OnComplete(engine::Callback<> action) const {
  return With(&SoundState::onComplete, std::move(action));
}

SoundOperation SoundOperation::OnLoopPointReached(engine::Callback<> action) const {
  return With(&SoundState::onLoopPointReached, std::move(action));
}

SoundOperation SoundOperation::Start() const { return With(&SoundState::isStarted, true); }

// The check is needed here because the argument reads the state before With can test it.
SoundOperation SoundOperation::Rewind() const { return state_ ? With(&SoundState::time, state_->startAt) : *this; }

SoundOperation SoundOperation::SetSpecialLoop(int loopTimes, RangedFloat range,
                                              engine::Callback<> onLoopPointReached) const {
  if (!state_) return {};
  state_->hasSpecialLoop = true;
  state_->startAt = range.minValue;
  state_->loopAt = range.maxValue;
  // Without a new callback the earlier one stays.
  if (onLoopPointReached) state_->onLoopPointReached = std::move(onLoopPointReached);
  return SetLoop(loopTimes);
}

SoundOperation SoundOperation::SetLoopOperation(const SoundOperation& other, bool isTemporary) const {
  if (!state_ || !other) return *this;
  state_->relatedOperation = other.state_;
  other->isActive = true;
  other->isTemporaryOperation = isTemporary;
  other->hasSpecialLoop = true;
  // Both links are weak, so the pair does not keep itself alive.
  other->relatedOperation = state_;
  // The count is copied once; a later SetLoop on this side does not reach the partner.
  other->loop = state_->loop;
  return *this;
}

SoundOperation SoundOperation::ReleaseRelatedOperation() const { return With(&SoundState::relatedOperation, {}); }

// Gives an empty handle when no link was set, when it was released or when the partner's state is
// gone.
SoundOperation SoundOperation::RelatedOperation() const {
  return SoundOperation(state_ ? state_->relatedOperation.lock() : nullptr);
}

}  // namespace audio
