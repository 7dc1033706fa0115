/*
 * Drives the sources once a frame and joins them to a speaker when there is one. Advance takes
 * over a speaker that has finished opening, hands each source's settings to its voice, renders the
 * frame if a recording runs, and then moves the sources on. Changing the speaker goes through
 * Connect, which makes each playing source sound anew from its present time.
 */
#include "engine/sound/sound_device.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "engine/sound/source.h"
#include "engine/sound/speaker.h"
#include "engine/time/clock.h"

namespace engine::sound {

SoundDevice::SoundDevice() {
  clock::OnFrame.Listen(this, &SoundDevice::Advance);
  // A stepped run opens no system device and does not listen for the background.
  if (Runtime::Current().IsStepped()) return;
  opening_ = std::async(std::launch::async, &Speaker::OpenSystem);
  OnBackground.Listen(this, [this](bool isInBackground) {
    if (speaker_) speaker_->SetSuspended(isInBackground);
  });
}

SoundDevice::~SoundDevice() = default;

SoundDevice& SoundDevice::Current() { return PerRun<SoundDevice>(); }

void SoundDevice::StartRecording() {
  if (!Runtime::Current().IsStepped()) return log::Fault("Only a stepped run can be recorded.");
  if (!speaker_) Connect(Speaker::OpenLoopback(RECORDING_RATE));
  if (speaker_) recording_.emplace();
}

std::vector<float> SoundDevice::EndRecording() {
  if (!recording_) return {};
  // Unless it is rendered, the loopback device would hold the sources still.
  Connect(nullptr);
  return *std::exchange(recording_, std::nullopt);
}

void SoundDevice::Connect(std::shared_ptr<Speaker> speaker) {
  speaker_ = std::move(speaker);
  for (Source* source : sources_) {
    if (source) source->Sound();
  }
}

void SoundDevice::Advance() {
  // A wait of zero seconds only asks, so a slow device never holds up a frame. get() leaves the
  // future invalid, so this happens once.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Connect(opening_.get());
    if (!speaker_) log::Warning("There is no sound device: the app stays silent.");
  }
  // A destroyed source leaves a null pointer behind. The loops below do not check for it, so this
  // must come first.
  std::erase(sources_, nullptr);
  // The mixer's levels may have changed.
  for (Source* source : sources_) source->Tune();

  const double seconds = clock::RealDeltaTime();
  if (recording_) {
    // A frame of a 60th of a second adds 800 samples.
    const auto count = static_cast<std::size_t>(std::lround(seconds * RECORDING_RATE));
    recording_->resize(recording_->size() + count);
    speaker_->Render(std::span(*recording_).last(count));
  }
  // After the rendering, because a source with a voice takes its time from the device, and the
  // loopback device moves only when rendered.
  for (Source* source : sources_) source->Advance(seconds);
}

}  // namespace engine::sound
