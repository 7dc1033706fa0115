#include "engine/time/routine.h"

#include <QPointer>
#include <QVariant>

#include "engine/time/clock.h"

namespace engine {
namespace {

// Sixty sixtieths must count as a second, whatever the rounding.
constexpr double TOLERANCE = 1e-5;

Wait After(double (*now)(), float seconds) {
  return {[now, due = now() + seconds - TOLERANCE] { return now() >= due; }};
}

}  // namespace

Wait NextFrame() {
  return {[] { return true; }};
}

Wait AfterFirstFrame() {
  return Until([] { return clock::Frame() > 1; });
}

Wait EndOfFrame() {
  return {.isDue = [] { return true; }, .phase = detail::Phase::EndOfFrame};
}

Wait Seconds(float seconds) { return After(&clock::Time, seconds); }

Wait RealSeconds(float seconds) { return After(&clock::RealTime, seconds); }

Wait Until(std::function<bool()> condition) { return {.isDue = std::move(condition), .mayPassAtOnce = true}; }

Wait Play(QObject* animation) {
  if (animation) QMetaObject::invokeMethod(animation, "restart");
  // Not finished(): an animation that is stopped never sends that.
  return {[animation = QPointer(animation)] { return !animation || !animation->property("running").toBool(); }};
}

void StopAnimation(QObject* animation) {
  if (animation) QMetaObject::invokeMethod(animation, "stop");
}

}  // namespace engine
