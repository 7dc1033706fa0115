/*
 * Shows the streak and the remaining time, and adds smoke, ticking and shaking as time runs out.
 * The time rate drives the bar, the smoke and the ticking's volume together, while Calm undoes the
 * warnings. Each looping sound is held in an optional, whose presence means that it is playing.
 */
#include "games/wordsearch/hud/game_canvas.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr float BAR_EASING = 11;

void Silence(std::optional<audio::SoundOperation>& sound, bool notify) {
  if (sound) sound->Stop(notify);
  sound.reset();
}

}  // namespace

void GameCanvas::OnGameStart() {
  setVisible(true);
  fill = 1;
  engine::StopAnimation(streakRise);
  engine::StopAnimation(streakReset);
  Play(streakSettle);
  OnStreakChanged(1);
}

void GameCanvas::OnSessionTimeRateUpdated(float rate) {
  const bool snaps = rate == 1 || rate == 0;
  // The ends are set exactly, as easing would only approach them. Elsewhere the bar closes part of
  // the gap per call, about 18% at 60 frames a second; the cap at 1 prevents overshoot after a
  // long frame.
  fill = snaps ? rate : std::lerp(*fill, rate, std::min(engine::clock::DeltaTime() * BAR_EASING, 1.f));
  SetTimeSmokeParticle(1 - rate);
  if (ticking_) ticking_->SetSourceVolume(1 - rate);
}

void GameCanvas::SetTimeSmokeParticle(float timeBar) {
  const bool isActive = timeBar >= 0.5f;
  ActivationOfTimeSmokeParticle(isActive);
  // Smoke starts at half time: with a quarter left, timeBar is 0.75 and the rate 30, rising to 60
  // at the end.
  SetTimeSmokeParticleEmission(isActive ? (timeBar - 0.5f) * 120 : 0);
}

void GameCanvas::ActivationOfTimeSmokeParticle(bool isActive) {
  if (isActive == steam_.has_value()) return;
  if (isActive) {
    steam_ = audio::Sound("Wordsearch/steam").Play().SetLoop(audio::LOOP_FOREVER);
  } else {
    Silence(steam_, false);
  }
}

void GameCanvas::WarnOfLowTime() {
  if (!ticking_) ticking_ = audio::Sound("Wordsearch/tick").Play();
  SetBarShaking();
}

void GameCanvas::Calm() {
  SetTimeSmokeParticle(0);
  Silence(ticking_, true);
  StopBarShaking();
}

void GameCanvas::SetBarShaking() {
  // Repeated warnings must not stack shakes on a bar already moving.
  if (!engine::tween::IsTweening(bar)) engine::tween::ShakePosition(bar, 3, {.strength = 7, .vibrato = 18});
}

// Back at rest.
void GameCanvas::StopBarShaking() { engine::tween::CompleteAll(bar); }

void GameCanvas::StreakIncreaseEffect(int newStreak, const StreakScoreDifficulty& band) {
  OnStreakChanged(newStreak);
  streakEffectColor = QColor(band.streakEffectColor);
  starCount = band.streakStarEmissionCount;
  engine::StopAnimation(streakReset);
  Play(streakRise);
}

engine::Routine GameCanvas::StreakResetEffect() {
  engine::StopAnimation(streakRise);
  Play(streakReset);
  // The number changes during the animation, not at its start.
  co_await Seconds(0.2f);
  OnStreakChanged(1);
}

}  // namespace wordsearch
