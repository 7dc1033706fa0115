/*
 * Runs tweens and sequences of tweens. Launch puts a motion in the running list, Run advances it
 * once a frame, and Seek turns its time into a lap and a fraction that Show paints or passes to
 * the entries. A motion in a sequence leaves the list and gets its time from its parent alone.
 * Motions share a table of writers, in which the one that started last on a property owns it and
 * the earlier ones no longer write.
 */
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine::detail {
namespace {
// Keeps summed frame times that fall just short of a delay or an end from costing one more frame.
constexpr double TOLERANCE = 1e-5;
}

struct Motions {
  std::vector<std::shared_ptr<Motion>> running;
  std::map<Motion::Channel, const Motion*> writers;

  static Motions& Current() { return PerRun<Motions>(); }

  void Run() {
    // What is launched meanwhile starts in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
      // A copy, because callbacks may launch motions and so move the list's storage, or drop the
      // last other hold on this one.
      const auto motion = running[i];
      if (!motion->isInSequence_) motion->Advance();
    }
    std::vector<std::shared_ptr<Motion>> ended;
    std::erase_if(running, [&ended](const auto& motion) {
      if (!motion->IsActive()) ended.push_back(motion);
      return !motion->IsActive() || motion->isInSequence_;
    });
    // Ends those that became inactive without a Kill, so that their claims and awaiters are let go
    // too.
    for (const auto& motion : ended) motion->Kill();
  }
};

std::shared_ptr<Motion> Motion::Launch(QObject* target, float seconds, Preparation prepare) {
  if (!target) return nullptr;
  auto motion = std::make_shared<Motion>();
  motion->target = target;
  motion->duration = std::max(0.0f, seconds);
  motion->prepare_ = std::move(prepare);
  Motions::Current().running.push_back(motion);
  return motion;
}

std::vector<std::shared_ptr<Motion>> Motion::RunningOn(const QObject* target) {
  std::vector<std::shared_ptr<Motion>> found;
  std::ranges::copy_if(Motions::Current().running, std::back_inserter(found),
                       [target](const auto& motion) { return motion->IsActive() && motion->target == target; });
  return found;
}

Motion::~Motion() { ReleaseClaims(); }

// Only notes the channel; Seek enters it in the table at the start. The returned setter holds this
// motion's bare address and must not outlive it.
std::function<void(const QVariant&)> Motion::Claim(QObject* object, const char* name) {
  const QMetaProperty property = object->metaObject()->property(object->metaObject()->indexOfProperty(name));
  if (!property.isWritable())
    log::Fault(QString("Cannot tween %1 of a %2.").arg(name, object->metaObject()->className()));

  const Channel channel{object, property.propertyIndex()};
  channels_.push_back(channel);
  return [this, channel, property, object = QPointer(object)](const QVariant& value) {
    const auto& writers = Motions::Current().writers;
    const auto writer = writers.find(channel);
    if (object && writer != writers.end() && writer->second == this) property.write(object, value);
  };
}

void Motion::ReleaseClaims() {
  for (const Channel& channel : std::exchange(channels_, {})) {
    auto& writers = Motions::Current().writers;
    // A later motion may have taken the channel over, and its entry must stay.
    if (const auto writer = writers.find(channel); writer != writers.end() && writer->second == this)
      writers.erase(writer);
  }
}

double Motion::TotalSeconds() const {
  // A delay of 0.5 and three loops of 2 seconds give 6.5.
  return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Motion::Advance() {
  if (isPaused) return;
  elapsed_ += (isUnscaled ? clock::RealDeltaTime() : clock::DeltaTime()) * clock::TweenTimeScale();
  Seek(elapsed_);
}

void Motion::Complete() {
  if (loops != Tween::FOREVER) Seek(TotalSeconds());
}

// Any callback may kill this motion, so each step asks again whether it is active.
void Motion::Seek(double time) {
  if (!IsActive() || hasReachedEnd_ || time < delay - TOLERANCE) return;

  if (!std::exchange(hasStarted_, true)) {
    // Preparation waits for the delay to pass and happens once, even if the motion is rewound and
    // starts again.
    if (prepare_) paint_ = std::exchange(prepare_, {})(*this);
    for (const Channel& channel : channels_) Motions::Current().writers[channel] = this;
    onStart();
  }

  const bool isAtEnd = time >= TotalSeconds() - TOLERANCE;
  const double laps = duration > 0 ? std::max(0.0, time - delay) / duration : 0;
  // With a delay of 0.5 and a duration of 2, time 5 is 2.25 laps: lap 2 at 0.25. The end counts as
  // the last lap at 1, not as a new lap at 0.
  const int lap = isAtEnd ? loops - 1 : static_cast<int>(laps);
  // Set before anything is shown, so a callback that calls Complete at the end does not run it
  // twice.
  hasReachedEnd_ = isAtEnd;
  // A long frame may skip laps. Each is played to its end, so that the entries finish and call
  // back, before they are rewound for the next.
  for (; lap_ < lap && !entries_.empty(); ++lap_) {
    Show(1, lap_);
    for (const Entry& entry : entries_) entry.motion->Rewind();
  }
  Show(isAtEnd ? 1 : laps - lap, lap);
  if (IsActive()) onUpdate();
  if (!isAtEnd || !IsActive()) return;

  // Kill clears the callback and the promise, so both are taken out first. Resolving lets awaiters
  // go on at once, after the callback. An entry of a sequence is not killed here, since another
  // lap may need it.
  const Callback<> completed = onComplete;
  const auto ended = isInSequence_ ? std::nullopt : std::exchange(ended_, {});
  if (!isInSequence_) Kill();
  completed();
  if (ended) ended->Resolve();
}

void Motion::Show(qreal fraction, int lap) {
  for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
    const Entry entry = entries_[i];
    // An entry at 1 in a sequence of 3 seconds gets time 0.5 at the halfway point. Before its turn
    // the time is negative, and Seek ignores it.
    entry.motion->Seek(fraction * duration - entry.at);
  }
  if (!paint_ || !IsActive()) return;
  // On odd laps 0.25 becomes 0.75. This turns only the painting around; entries above still play
  // forward.
  if (loopType == LoopType::Yoyo && lap % 2 == 1) fraction = 1 - fraction;
  // Incremental laps build on each other: an eased 0.25 in lap 2 paints 2.25.
  paint_(ease(fraction) + (loopType == LoopType::Incremental ? lap : 0));
}

void Motion::Rewind() {
  hasStarted_ = hasReachedEnd_ = false;
  lap_ = 0;
  for (const Entry& entry : entries_) entry.motion->Rewind();
}

void Motion::Kill() {
  isOver_ = true;
  ReleaseClaims();
  // A callback may hold this tween's own handle.
  onStart = onUpdate = onComplete = {};
  for (const Entry& entry : entries_) entry.motion->Kill();
  // Dropping an unresolved promise releases its awaiters with the next routines.
  ended_.reset();
}

Task<> Motion::Ended() {
  // Awaiting an empty task does not wait.
  if (!IsActive()) return {};
  return (ended_ ? *ended_ : ended_.emplace()).Result();
}

void Motion::Add(double at, const std::shared_ptr<Motion>& motion) {
  if (!motion) return;
  motion->isInSequence_ = true;
  // An endless entry would make the sequence's duration infinite.
  if (motion->loops == Tween::FOREVER) motion->loops = 1;
  // Entries of equal time keep the order in which they were added.
  entries_.insert(std::ranges::upper_bound(entries_, at, {}, &Entry::at), {at, motion});
  // The length is read now, so later changes to the entry's timing do not extend the sequence.
  duration = std::max(duration, at + motion->TotalSeconds());
}

void RunTweens() { Motions::Current().Run(); }

void EndAllTweens() {
  for (const auto& motion : std::exchange(Motions::Current().running, {})) motion->Kill();
}

}  // namespace engine::detail
