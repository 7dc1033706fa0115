#pragma once

#include <QDateTime>

#include "engine/core/event.h"

namespace engine {
class DeviceClock;
}

// Game time follows the time scale; real time does not. Both add up frames, so both stand still in the background.
namespace engine::clock {

qint64 Frame();
double Time();
double RealTime();
float DeltaTime();
float RealDeltaTime();

float TimeScale();
void SetTimeScale(float scale);
// Slows or hastens every tween and delayed call, the unscaled ones too.
void SetTweenTimeScale(float scale);
float TweenTimeScale();

inline constexpr float DEFAULT_FIXED_STEP = 0.02f;
float FixedStep();
void SetFixedStep(float seconds);

// The device's own clock, which the user can set. Rules about days read the trusted clock instead.
QDateTime UtcNow();
QDateTime LocalNow();
// Never goes back, and counts in the background and through suspend.
qint64 UptimeMilliseconds();

// The phases of a frame, in order. Components have hooks for them; these serve everything else.
inline Event<> OnFixedStep;
inline Event<> OnSolve;  // after each fixed step: physics worlds advance, then deliver their contacts
inline Event<> OnFrame;

namespace detail {
void Start(const DeviceClock& device);
void BeginFrame(double seconds);
void RunFixedSteps();
}  // namespace detail

}  // namespace engine::clock
