// The manager's routines, which take one sound from its start to its clean-up.

#include <algorithm>
#include <limits>

#include "audio/cadenzo.h"
#include "audio/catalogue/log_wrapper.h"
#include "engine/runtime.h"
#include "engine/time/clock.h"

namespace audio {
namespace {

using engine::EndOfFrame;

// A fade that the clip has no time left for takes this share of the rest.
constexpr float SHORT_FADE_SHARE = 0.4f;

// The frame in which a sound starts, and the next, hold time that passed before it did.
constexpr int FRAMES_AROUND_START = 2;
constexpr float USUAL_FRAME_TIME = 1.0f / engine::FRAME_RATE;

// Sources play in real time, whatever the game's time scale.
float FrameTime() { return engine::clock::RealDeltaTime(); }

bool HasClip(const Source* source) { return source && source->CurrentClip(); }

float DrawPitch(RangedFloat range) {
  if (range.minValue == 0 || range.maxValue == 0) range = Cadenzo::Settings().DefaultRandomRangeForPitch;
  return SoundRandom().Float(range.minValue, range.maxValue);
}

// What one routine knows of its sound, and its steps that need no wait. A caller's source may go during any wait.
class Playback {
 public:
  Playback(SoundOperation operation, Source* source) : operation_(std::move(operation)), source_(source) {
    source_->SetPitch(1);
    source_->SetVolume(operation_->volume);
  }

  void Start() {
    if (!source_) return;
    startFrame_ = engine::clock::Frame();
    source_->SetTime(operation_->startAt);
    operation_->time = source_->Time();
    PlaySource();
  }

  void PrepareLoop() {
    if (isLoopStarted_) return;
    loopsLeft_ = operation_->loop;
    if ((loopsLeft_ > 0 || loopsLeft_ == LOOP_FOREVER) && !operation_->hasSpecialLoop) source_->SetLooping(true);
  }

  // True when it raised the volume, which costs a frame.
  bool StepFadeIn() {
    const float fadeIn = operation_->fadeIn;
    if (!isFadeInStarted_ && fadeIn > 0 && operation_->time - fadeIn < std::numeric_limits<float>::denorm_min()) {
      isFadeInStarted_ = true;
      fadeInLeft_ = fadeIn;
      source_->SetVolume(0);
    }
    if (fadeInLeft_ <= 0 || source_->Volume() >= operation_->volume) return false;
    source_->SetVolume(source_->Volume() + FrameTime() / fadeIn);
    fadeInLeft_ -= FrameTime();
    return true;
  }

  // Frame times are added up, so the pitch has no say in when a sound ends. A stall at its start is not counted, or
  // the click of a button that builds a page would be over before it was heard.
  void Advance() {
    const bool isStarting = engine::clock::Frame() - startFrame_ < FRAMES_AROUND_START;
    elapsed_ += isStarting ? std::min(FrameTime(), USUAL_FRAME_TIME) : FrameTime();
    operation_->time = elapsed_ + operation_->startAt;
  }

  bool IsAtEndPoint() const {
    if (!source_) return false;
    const float length = HasClip(source_) ? source_->CurrentClip()->Length() : 0;
    return (operation_->hasSpecialLoop ? operation_->loopAt : length) - operation_->time <= 0;
  }

  bool LoopsForever() const { return operation_->loop == LOOP_FOREVER && !operation_->isStoppedByName; }

  void LoopOn() {
    if (!source_->IsLooping() || !source_->IsPlaying()) PlaySource();
    operation_->time = source_->Time();
    elapsed_ = 0;
    operation_->onLoopPointReached();
  }

  void RepeatOrComplete() {
    if (loopsLeft_ >= 1) {
      isLoopStarted_ = true;
      --loopsLeft_;
    }
    if (loopsLeft_ < 1 || !HasClip(source_) || operation_->isStoppedByName) {
      source_->Stop();
      operation_->isCompleted = true;
      return;
    }
    if (operation_->isPaused) source_->Pause();
    source_->SetTime(operation_->startAt);
    operation_->time = operation_->startAt;
    elapsed_ = 0;
    source_->SetVolume(operation_->volume);
    if (!source_->IsPlaying()) PlaySource();
    operation_->onLoopPointReached();
  }

 private:
  void PlaySource() {
    if (!operation_->IsSilenced()) source_->Play();
  }

  SoundOperation operation_;
  QPointer<Source> source_;
  qint64 startFrame_ = 0;
  float elapsed_ = 0;
  float fadeInLeft_ = 0;
  int loopsLeft_ = 0;
  bool isFadeInStarted_ = false;
  bool isLoopStarted_ = false;
};

}  // namespace

void Cadenzo::StartPlayback(const SoundOperation& operation) {
  std::erase_if(soundRoutines_, [](const SourceRoutine& entry) { return !entry.source; });
  const engine::Routine routine = PlayAudio(operation);
  if (Source* source = operation->audioSource; source && !HasRoutine(source)) {
    soundRoutines_.push_back({source, routine});
  }
}

bool Cadenzo::HasRoutine(const Source* source) const {
  return std::ranges::any_of(soundRoutines_, [source](const SourceRoutine& entry) { return entry.source == source; });
}

void Cadenzo::StopRoutineOf(const Source* source) {
  std::erase_if(soundRoutines_, [source](const SourceRoutine& entry) {
    if (!source || entry.source != source) return false;
    entry.routine.Stop();
    return true;
  });
}

engine::Routine Cadenzo::PlayAudio(SoundOperation operation) {
  const qint64 startFrame = engine::clock::Frame();
  operation.Start();
  QPointer<Source> source = operation->audioSource;
  if (!source) co_return LogWrapper::Warning("We couldn't find a ready audioSource");
  if (source->IsPlaying() && !operation->isActive) source = GetAvailableSource(SoundType::Default);
  Playback playback(operation, source);
  bool isDelayWaited = false;

  for (; !operation->isCompleted; co_await EndOfFrame()) {
    if (!source) co_return RemoveFromDictionaries(nullptr, operation);
    while (source && (operation->isPaused || !HasClip(source))) co_await EndOfFrame();

    if (!operation->isPlaying && !operation->isPaused) {
      // The caller has until the end of the frame to set a pitch, a loop or a delay.
      if (engine::clock::Frame() == startFrame) {
        co_await EndOfFrame();
        if (source && operation->randomPitch) source->SetPitch(DrawPitch(operation->randomRange));
      }
      operation->isPlaying = true;
      if (operation->delayTime > 0 && !std::exchange(isDelayWaited, true)) {
        co_await engine::RealSeconds(operation->delayTime);
      }
      playback.Start();
    }
    if (!HasClip(source) || operation->isCompleted) continue;

    playback.PrepareLoop();
    if (playback.StepFadeIn()) co_await EndOfFrame();
    if (operation->fadeOutAt > 0) co_await FadeOut(operation);
    if (operation->isPaused) {
      co_await EndOfFrame();
    } else {
      playback.Advance();
    }

    if (!playback.IsAtEndPoint()) continue;
    if (playback.LoopsForever()) {
      playback.LoopOn();
      co_await EndOfFrame();
    } else {
      playback.RepeatOrComplete();
    }
  }
  if (!operation->hasSpecialLoop) CleanUp(operation, source);
}

engine::Routine Cadenzo::FadeOut(SoundOperation operation) {
  const QPointer<Source> source = operation->audioSource;
  float elapsed = operation->time - operation->startAt;
  const auto advance = [&] {
    elapsed += FrameTime();
    operation->time = elapsed + operation->startAt;
  };

  if (HasClip(source) && operation->fadeOutAt <= source->CurrentClip()->Length() - operation->time) {
    for (float delay = operation->fadeOutAt - operation->time; delay > 0 && HasClip(source); co_await EndOfFrame()) {
      if (operation->isPaused) co_await EndOfFrame();
      delay -= FrameTime();
      advance();
    }
  }

  if (HasClip(source)) {
    const float remaining = source->CurrentClip()->Length() - (elapsed + operation->startAt);
    const float wanted = Settings().DefaultFadeDuration;
    const float duration = wanted > remaining ? SHORT_FADE_SHARE * remaining : wanted;
    for (float left = duration; left > 0 && source && source->Volume() > 0; co_await EndOfFrame()) {
      source->SetVolume(source->Volume() - FrameTime() / duration);
      left -= FrameTime();
      advance();
    }
    operation.SetSourceVolume(0).Stop();
  }
  operation->fadeOutAt = 0;
}

void Cadenzo::CleanUp(const SoundOperation& operation, Source* source) {
  if (source) {
    audioSources_.Release(source);
    musicSources_.Release(source);
    source->Stop();
    source->SetVolume(1);
    source->SetPitch(1);
    source->SetClip(nullptr);
    source->SetLooping(false);
  }
  // From here on the handle must not reach the source, which will serve other sounds.
  const QPointer<Source> boundSource = std::exchange(operation->audioSource, nullptr);
  operation->isCleanedUp = true;
  operation->isActive = false;
  if (operation->notifyEvents) operation->onComplete();
  if (operation->isTemporaryOperation) return;

  if (const SoundOperation related = operation.RelatedOperation();
      related && !related->isPlaying && !related->isStarted) {
    RemoveFromDictionaries(related->audioSource, related);
  }
  RemoveFromDictionaries(boundSource, operation);
}

void Cadenzo::RemoveFromDictionaries(const Source* source, const SoundOperation& operation) {
  StopRoutineOf(source);
  // Ids are reused, so the entry may be another operation's by now.
  const auto entry = soundOperations_.find(operation->operationID);
  if (entry != soundOperations_.end() && entry->second == operation) soundOperations_.erase(entry);
}

}  // namespace audio
