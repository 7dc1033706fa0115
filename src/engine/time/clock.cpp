/*
 * Keeps the frame count and the game and real time of the current run, and drives the fixed steps.
 * BeginFrame moves them on by one frame's seconds, and RunFixedSteps then spends that frame's
 * scaled delta, so it must come second and once a frame. Frame times hold still between two
 * BeginFrame calls, while UtcNow and UptimeMilliseconds ask the device anew.
 */
#include "engine/time/clock.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/time/device_clock.h"

namespace engine::clock {
namespace {

constexpr float SHORTEST_FIXED_STEP = 0.001f;
// More than this a frame, and catching up would make the next frame later still.
constexpr int MOST_FIXED_STEPS = 64;

struct State {
  const DeviceClock* device = &DeviceClock::System();
  qint64 frame = 0;
  double time = 0;
  double realTime = 0;
  double realDelta = 0;
  double delta = 0;
  double unstepped = 0;
  float timeScale = 1;
  float tweenTimeScale = 1;
  float fixedStep = DEFAULT_FIXED_STEP;
};

State& Now() { return PerRun<State>(); }

}  // namespace

qint64 Frame() { return Now().frame; }
double Time() { return Now().time; }
double RealTime() { return Now().realTime; }
float DeltaTime() { return static_cast<float>(Now().delta); }
float RealDeltaTime() { return static_cast<float>(Now().realDelta); }

float TimeScale() { return Now().timeScale; }
void SetTimeScale(float scale) { Now().timeScale = std::max(0.0f, scale); }
float TweenTimeScale() { return Now().tweenTimeScale; }
void SetTweenTimeScale(float scale) { Now().tweenTimeScale = std::max(0.0f, scale); }

float FixedStep() { return Now().fixedStep; }
// The lower bound lets RunFixedSteps end: with a step of zero its loop would run forever.
void SetFixedStep(float seconds) { Now().fixedStep = std::max(SHORTEST_FIXED_STEP, seconds); }

QDateTime UtcNow() { return QDateTime::fromMSecsSinceEpoch(Now().device->UtcMilliseconds(), Qt::UTC); }
QDateTime LocalNow() { return UtcNow().toLocalTime(); }
qint64 UptimeMilliseconds() { return Now().device->UptimeMilliseconds(); }

void detail::Start(const DeviceClock& device) { Now().device = &device; }

void detail::BeginFrame(double seconds) {
  State& now = Now();
  ++now.frame;
  now.realDelta = seconds;
  now.delta = seconds * now.timeScale;
  now.realTime += now.realDelta;
  now.time += now.delta;
}

void detail::RunFixedSteps() {
  State& now = Now();
  // The rest carries over: with a step of 0.02, a delta of 0.05 gives two steps and leaves 0.01.
  // At that step the cap drops what exceeds 1.28 seconds.
  now.unstepped = std::min(now.unstepped + now.delta, double{now.fixedStep} * MOST_FIXED_STEPS);
  while (now.unstepped >= now.fixedStep) {
    now.unstepped -= now.fixedStep;
    OnFixedStep.Raise();
    OnSolve.Raise();
  }
}

}  // namespace engine::clock
