/*
 * Turns a score into finished samples. Render mixes the notes into one buffer and adds the echoes
 * of the room; then a loop has its tail folded back over its start, while any other sound is
 * trimmed, faded and closed with silence. Only after that is the level measured and set, since
 * each earlier step changes it. The helpers work on the buffer in place and turn seconds into
 * samples through Count.
 */
#include "tools/synth/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace synth {
namespace {

// Loops lie under the effects, and music under both. The peak leaves room for sounds that fall together.
constexpr double EFFECT_LOUDNESS = 0.13;
constexpr double LOOP_LOUDNESS = 0.085;
constexpr double MUSIC_LOUDNESS = 0.08;
constexpr double HIGHEST_PEAK = 0.6;
// With HIGHEST_PEAK it holds the samples within 0.6 * 1.5 = 0.9, short of full scale.
constexpr double HIGHEST_VOLUME = 1.5;

constexpr double LOUDNESS_WINDOW_SECONDS = 0.15;
constexpr double LOUDNESS_CUT_HZ = 120;
constexpr double ROOM_TAIL_SECONDS = 1.5;
constexpr double CLOSING_FADE_SECONDS = 0.03;
// A sound is stopped on a frame, up to two early; this much silence at its end keeps that from being heard.
constexpr double CLOSING_SILENCE_SECONDS = 0.04;
constexpr float INAUDIBLE_SHARE = 0.004f;

std::size_t Count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Damped echoes side by side, then all-pass filters that smear them.
void AddRoom(Samples& samples, double room) {
  samples.resize(samples.size() + Count(ROOM_TAIL_SECONDS));
  Samples wet(samples.size());
  // A room of 0 to 1 gives 0.62 to 0.84. It has to stay below 1, or the echoes would grow instead
  // of dying away.
  const auto feedback = static_cast<float>(0.62 + 0.22 * room);
  // The delays are primes, about 25 to 41 ms long, so that their echoes seldom fall together.
  for (const std::size_t delay : {811, 929, 1031, 1123, 1213, 1327}) {
    Samples line(delay);
    float damped = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The line is a ring: this slot still holds what went in `delay` samples ago, and is read
      // before it is overwritten.
      float& echo = line[i % delay];
      wet[i] += echo;
      damped = std::lerp(echo, damped, 0.35f);
      echo = samples[i] + damped * feedback;
    }
  }
  for (const std::size_t delay : {401, 317, 163}) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      const float delayed = line[i % delay];
      line[i % delay] = wet[i] + delayed / 2;
      wet[i] = delayed - line[i % delay] / 2;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * static_cast<float>(room) / 4;
}

// What rings on past the end sounds over the start, as it will when the clip repeats.
void Wrap(Samples& samples, std::size_t length) {
  // With a length of 32000, sample 70000 lands on 6000. A buffer shorter than the length skips the
  // loop and is filled up with silence.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Close(Samples& samples, std::optional<double> length) {
  const float inaudible = Peak(samples) * INAUDIBLE_SHARE;
  while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();
  const std::size_t total = length ? Count(*length) : samples.size() + Count(CLOSING_SILENCE_SECONDS);
  // The silence takes at most a quarter of a short clip: of 3200 samples 800 are silent, not 1280.
  // Without a set length nothing is cut here, because the total already has the silence added.
  samples.resize(std::min(samples.size(), total - std::min(total / 4, Count(CLOSING_SILENCE_SECONDS))));

  const std::size_t fade = std::min(samples.size() / 2, Count(CLOSING_FADE_SECONDS));
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  samples.resize(total);
}

}  // namespace

double Loudness(const Samples& samples) {
  const double keep = std::exp(-2 * std::numbers::pi * LOUDNESS_CUT_HZ / SAMPLE_RATE);
  std::vector<double> window(Count(LOUDNESS_WINDOW_SECONDS));
  double low = 0;
  double sum = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    low = std::lerp(double{samples[i]}, low, keep);
    const double power = (samples[i] - low) * (samples[i] - low);
    // Adds the newest power and takes off the one it replaces, so that the sum covers the last
    // 4800 samples without being added up anew.
    sum += power - std::exchange(window[i % window.size()], power);
    most = std::max(most, sum);
  }
  // The divisor is the whole window even for a shorter clip, so a steady sound of a quarter of the
  // window measures half as loud.
  return std::sqrt(most / static_cast<double>(window.size()));
}

Samples Render(const Score& score) {
  Samples samples;
  std::uint32_t seed = 0;
  for (const Note& note : score.notes) Sound(note, ++seed, samples);
  if (score.room > 0) AddRoom(samples, score.room);
  if (score.isLoop) {
    Wrap(samples, Count(score.length.value()));
  } else {
    Close(samples, score.length);
  }

  // Silence would make the gain below divide by zero.
  if (Peak(samples) == 0) throw Mistake("'" + score.name + "' is silent");
  const double wanted = score.isMusic ? MUSIC_LOUDNESS : score.isLoop ? LOOP_LOUDNESS : EFFECT_LOUDNESS;
  // An effect with loudness 0.26 and peak 0.9 gets the smaller of 0.5 and 0.67, times its volume.
  const double gain =
      std::min(wanted / Loudness(samples), HIGHEST_PEAK / Peak(samples)) * std::min(score.volume, HIGHEST_VOLUME);
  for (float& sample : samples) sample *= static_cast<float>(gain);
  return samples;
}

}  // namespace synth
