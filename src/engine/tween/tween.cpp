/*
 * Builds and steers tweens through light handles. Copies of a handle share one Motion, so a
 * setting made through one shows in the rest, and each setter returns the handle so calls can be
 * chained. An empty handle ignores settings. A sequence is itself a motion of zero length, to
 * which other motions are added at chosen times.
 */
#include "engine/tween/tween.h"

#include "engine/tween/motion.h"

namespace engine {

using detail::Motion;

Tween Tween::Ease(const QEasingCurve& easing) const {
  if (motion_) motion_->ease = [easing](qreal t) { return easing.valueForProgress(t); };
  return *this;
}

Tween Tween::Ease(Curve curve) const {
  if (motion_) motion_->ease = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (motion_) motion_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (!motion_) return *this;
  // Any negative count means endless, and 0 is raised to 1: -3 gives FOREVER, 0 gives one run.
  motion_->loops = count < 0 ? FOREVER : std::max(1, count);
  motion_->loopType = type;
  return *this;
}

Tween Tween::Unscaled() const {
  if (motion_) motion_->isUnscaled = true;
  return *this;
}

Tween Tween::Hook(Moment moment, Callback<> callback) const {
  // A tween that is over takes no more callbacks, so the hook is dropped here.
  if (!IsActive()) return *this;
  auto& hook = moment == Moment::Start    ? motion_->onStart
               : moment == Moment::Update ? motion_->onUpdate
                                          : motion_->onComplete;
  // There is one slot for each moment; a second OnComplete replaces the first.
  hook = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return motion_ && motion_->IsActive(); }

void Tween::Pause() const {
  if (motion_) motion_->isPaused = true;
}

void Tween::Resume() const {
  if (motion_) motion_->isPaused = false;
}

void Tween::Kill() const {
  // The local copy keeps the motion alive through the call, even if this handle is dropped
  // meanwhile.
  if (const auto motion = motion_) motion->Kill();
}

void Tween::Complete() const {
  if (const auto motion = motion_) motion->Complete();
}

Task<> Tween::Ended() const { return motion_ ? motion_->Ended() : Task<>(); }

Sequence::Sequence(QObject* owner) : Tween(Motion::Launch(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The present end of the sequence becomes the start of this tween, and Join reuses it until the
  // next Append.
  if (motion_) motion_->lastAppendedAt = motion_->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  if (motion_) motion_->Add(motion_->lastAppendedAt, tween.motion_);
  return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (motion_) motion_->Add(at, tween.motion_);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // A motion launched without a preparation paints nothing and just takes up time.
  return motion_ ? Append(Tween(Motion::Launch(motion_->target, seconds))) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return IsActive() ? Append(DelayedGameCall(motion_->target.data(), 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
  return IsActive() ? Insert(at, DelayedGameCall(motion_->target.data(), 0, std::move(callback))) : *this;
}

Tween DelayedGameCall(float seconds, Callback<> callback) {
  // The callback's owner is the target, so the timer dies with that owner.
  const auto motion = Motion::Launch(callback.Owner(), seconds);
  if (motion) motion->onComplete = std::move(callback);
  return Tween(motion);
}

Tween DelayedCall(float seconds, Callback<> callback) {
  return DelayedGameCall(seconds, std::move(callback)).Unscaled();
}

}  // namespace engine
