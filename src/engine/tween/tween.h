#pragma once

#include <QEasingCurve>
#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/time/routine.h"
#include "engine/tween/curve.h"

namespace engine {

namespace detail {
class Motion;
void RunTweens();
void EndAllTweens();
}  // namespace detail

enum class LoopType { Restart, Yoyo, Incremental };

// The handle of a running tween; the functions of engine/tween/tweens.h make them. It may be copied, dropped or
// empty. A tween reads its start value when its delay is over, follows game time, goes on while its target is
// inactive and dies with it. Once a later tween has begun on the same property, the earlier one only keeps time.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Motion> motion) : motion_(std::move(motion)) {}

  // Out-quad unless another is named. With a Curve the tween ends on the curve's last value.
  Tween Ease(const QEasingCurve& easing) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;

  template <class Owner, class Function>
  Tween OnStart(Owner* owner, Function function) const {
    return Hook(Moment::Start, {owner, std::move(function)});
  }
  template <class Owner, class Function>
  Tween OnUpdate(Owner* owner, Function function) const {
    return Hook(Moment::Update, {owner, std::move(function)});
  }
  // Not called for a tween that is killed.
  template <class Owner, class Function>
  Tween OnComplete(Owner* owner, Function function) const {
    return Hook(Moment::Complete, {owner, std::move(function)});
  }

  bool IsActive() const;
  void Pause() const;
  void Resume() const;
  void Kill() const;
  // Jumps to the end and calls OnComplete. An endless tween has no end and goes on.
  void Complete() const;

  // Goes on when the tween has completed or was killed.
  auto operator co_await() const { return Ended().operator co_await(); }

 protected:
  friend class Sequence;
  enum class Moment { Start, Update, Complete };

  Tween Hook(Moment moment, Callback<> callback) const;
  Task<> Ended() const;

  std::shared_ptr<detail::Motion> motion_;
};

// Tweens on one timeline, for motion that is paused, killed or looped as a whole; else a routine reads better. Add
// each tween in the statement that makes it. A sequence loops by restarting.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(QObject* owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float at, std::function<void()> callback) const;
};

// A one-shot timer on real time; Kill cancels it.
Tween DelayedCall(float seconds, Callback<> callback);
// The same on game time.
Tween DelayedGameCall(float seconds, Callback<> callback);

template <class Owner, class Function>
Tween DelayedCall(Owner* owner, float seconds, Function function) {
  return DelayedCall(seconds, {owner, std::move(function)});
}
template <class Owner, class Function>
Tween DelayedGameCall(Owner* owner, float seconds, Function function) {
  return DelayedGameCall(seconds, {owner, std::move(function)});
}

}  // namespace engine
