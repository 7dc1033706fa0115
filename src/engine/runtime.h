#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/settings.h"
#include "engine/time/device_clock.h"

class QQmlEngine;
class QQuickRenderControl;
class QTimer;

namespace engine {

class AnimationClock;
class Stage;

inline constexpr int FRAME_RATE = 60;

// SIGINT and SIGTERM end the run at its next frame, as closing the window does. The program calls this before it
// opens anything, so that a signal that comes while it starts ends it as cleanly as a later one.
void EndOnSignals();

struct RuntimeOptions {
  QString dataFolder;
  Json settings = ShippedSettings();
  QString localAddress;               // of the local backend, when it runs
  std::optional<std::uint64_t> seed;  // of play; drawn when there is none
  const DeviceClock* clock = &DeviceClock::System();
  // Makes it a stepped run: no window is shown, and nothing depends on how long it really takes.
  QQuickRenderControl* renderControl = nullptr;
  // A stepped run that still makes large templates a little in each frame, as the app does, to measure its frames; a
  // run that is not stepped always does.
  bool makesInSteps = false;
};

// One run of the app. There is one at a time, and when it is destroyed nothing of the run is left.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();

  static Runtime& Current();

  QQmlEngine& Qml() const { return *qml_; }
  bool IsStepped() const { return isStepped_; }
  // Large templates are made over several frames.
  bool MakesInSteps() const { return makesInSteps_; }

  // Shows the window, and steps at the frame rate for as long as the event loop runs.
  void Show();
  // One frame: input, arrived answers, fixed steps, update, routines, tweens, end-of-frame routines, destruction.
  void Step(double seconds);

  bool IsInBackground() const { return isInBackground_; }
  void SetInBackground(bool isInBackground);

 private:
  void Tick();

  const bool isStepped_;
  const bool makesInSteps_;
  std::unique_ptr<AnimationClock> animations_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<QTimer> pacer_;
  double lastTick_ = 0;
  double nextTick_ = 0;
  bool isInBackground_ = false;
};

}  // namespace engine
