/*
 * Plays single notes with a fixed set of voices. Sound first works out the note's contour, its
 * level and frequency at each sample, and then runs an Oscillator over it for each partial of the
 * voice, adding the results to the caller's buffer. The contour holds what the partials share:
 * fades, glide, bend and vibrato. The decay, noise and flutter belong to each partial alone.
 * Randomness comes only from the seed, so the same note and seed add the same samples.
 */
#include "tools/synth/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

using enum Shape;
using std::numbers::pi;

constexpr double TICK = 1.0 / SAMPLE_RATE;
// After six decays a partial is down to e^-6, about 0.0025 of its level.
constexpr double DECAYS_TO_SILENCE = 6;
constexpr double VIBRATO_HZ = 5.2;
// Sines above this would fold back; a band's filter is stable up to its own limit.
constexpr double HIGHEST_SINE_HZ = 0.45 * SAMPLE_RATE;
constexpr double HIGHEST_BAND_HZ = 0.4 * SAMPLE_RATE;

// What the partials of one note share.
struct Contour {
  // Both vectors have one entry for each sample of the note and are read with the same index.
  std::vector<double> level;
  std::vector<double> hertz;
};

// A quarter sine, so that one held noise that runs into the next keeps an even power.
double Ramp(double position) { return position >= 1 ? 1 : std::sin(std::max(position, 0.0) * pi / 2); }

// A held voice gets its edge on top, so its fade overlaps the start of a note that follows at
// once. A struck one goes by its slowest partial, whatever the note's held time: a bell with ring
// 1 lasts 0.22 * 6 = 1.32 seconds. It therefore needs a partial with a decay above 0, or it would
// have no samples.
double DurationOf(const Note& note) {
  const Voice& voice = *note.voice;
  if (voice.shape == Swell) return note.held;
  if (voice.shape == Held) return note.held + voice.edge;
  return std::ranges::max(voice.partials, {}, &Partial::decay).decay * note.ring * DECAYS_TO_SILENCE;
}

Contour ContourOf(const Note& note) {
  const Voice& voice = *note.voice;
  const double duration = DurationOf(note);
  Contour contour;
  for (double time = 0; time < duration; time += TICK) {
    // A swell rises and falls over its whole time and does not use its edge. For the other shapes
    // the edge is a divisor and must be above 0. The second ramp brings the end down to silence,
    // which avoids a click.
    const double level = voice.shape == Swell ? std::pow(std::sin(pi * time / duration), 2)
                                              : Ramp(time / voice.edge) * Ramp((duration - time) / voice.edge);
    // The glide is done when the held time is over, and the fade after it stays on the end pitch.
    // From 60 to 67 in 0.2 seconds, the pitch at 0.1 is 63.5.
    double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.held, 1.0));
    // The bend shrinks to 1/e in each bendTime: a boom starts 14 semitones high and is about 5
    // high after 0.08 seconds.
    if (voice.bend != 0) pitch += voice.bend * std::exp(-time / voice.bendTime);
    if (voice.vibrato != 0) pitch += voice.vibrato * std::sin(2 * pi * VIBRATO_HZ * time);
    contour.level.push_back(level * note.gain);
    // Pitch 69 is 440 Hz, and 12 semitones double it; 60 gives about 261.6.
    contour.hertz.push_back(440 * std::exp2((pitch - 69) / 12));
  }
  return contour;
}

// Plays one partial, a sample at a time.
class Oscillator {
 public:
  Oscillator(const Partial& partial, double flutterDepth, std::uint32_t seed)
      : partial_(partial), flutterDepth_(flutterDepth), random_(seed) {}

  double Next(double hertz) {
    // Noise that would lie too high is held at its limit, while a sine is silenced.
    return (partial_.width > 0 ? Band(std::min(hertz, HIGHEST_BAND_HZ)) : Sine(hertz)) * Flutter();
  }

 private:
  double Draw() { return static_cast<double>(random_()) / std::mt19937::max(); }

  double Sine(double hertz) {
    // The phase is added up rather than worked out from the time, so that a changing frequency
    // bends the wave without a jump. It runs on while the sine is too high to be heard.
    phase_ += 2 * pi * hertz * TICK;
    return hertz < HIGHEST_SINE_HZ ? std::sin(phase_) : 0;
  }

  // White noise through a state-variable band-pass, made about as loud as a sine whatever its width.
  double Band(double hertz) {
    // The tangent and the root are costly, so they are worked out again only when the frequency
    // moves; a steady note does it once.
    if (hertz != tunedTo_) {
      tunedTo_ = hertz;
      tangent_ = std::tan(pi * hertz * TICK);
      // A narrow band lets less of the noise through, so it is raised by the root of the full
      // range over the band: at 1000 Hz and a width of 0.5, the root of 16000 / 500, about 5.7.
      // The width in front evens out the filter's own peak, which is one over it.
      makeUp_ = partial_.width * std::sqrt(0.5 * SAMPLE_RATE / (hertz * partial_.width));
    }
    const double band = (band_ + tangent_ * (2 * Draw() - 1 - low_)) / (1 + tangent_ * (tangent_ + partial_.width));
    // band_ and low_ are the filter's memory, not its outputs. Both are updated from the new band,
    // so this has to follow the line that reads their old values.
    band_ = 2 * band - band_;
    low_ += 2 * tangent_ * band;
    return band * makeUp_;
  }

  double Flutter() {
    if (partial_.flutter == 0) return 1;
    // The position starts at 1, so the first call already draws a target. With a flutter of 25 a
    // new one follows every 1280 samples, and the level slides there in a straight line.
    if ((flutterPosition_ += partial_.flutter * TICK) >= 1) {
      flutterPosition_ = 0;
      flutterFrom_ = flutterTo_;
      // The cube pushes most draws towards 0, so the level stays low with a few bursts. At a depth
      // of 0.8 it lies between 0.2 and 1.8, and a draw of 0.5 gives 1 - 0.8 * 0.75 = 0.4.
      flutterTo_ = 1 - flutterDepth_ * (1 - 2 * std::pow(Draw(), 3));
    }
    return std::lerp(flutterFrom_, flutterTo_, flutterPosition_);
  }

  // Only a reference, so the partial has to outlive the oscillator; those of the voices last as
  // long as the program.
  const Partial& partial_;
  // Has to stay above flutterTo_, whose first value is worked out from it, as members are set in
  // the order they are declared.
  double flutterDepth_;
  std::mt19937 random_;
  double phase_ = 0;
  double tunedTo_ = 0, tangent_ = 0, makeUp_ = 0, band_ = 0, low_ = 0;
  double flutterPosition_ = 1, flutterFrom_ = 0, flutterTo_ = 1 - flutterDepth_ / 2;
};

}  // namespace

// The vector is built once and never changed, so the references and pointers to its voices that
// notes keep stay good.
const std::vector<Voice>& AllVoices() {
  // clang-format off
  static const std::vector<Voice> VOICES = {
    {"bell", Struck, 0.003, {{1, 1, 0.22}, {2, 0.35, 0.14}, {3.01, 0.16, 0.08}, {4.2, 0.07, 0.04}}},
    {"chime", Struck, 0.002, {{1, 0.7, 0.26}, {1.004, 0.3, 0.26}, {2.76, 0.2, 0.1}, {5.4, 0.06, 0.04}}},
    {"coin", Struck, 0.001, {{1, 1, 0.1}, {2, 0.2, 0.07}, {3, 0.22, 0.05}, {5.1, 0.08, 0.02}}},
    {"marimba", Struck, 0.002, {{1, 1, 0.15}, {3.98, 0.28, 0.035}, {9.2, 0.06, 0.012}}},
    {"pluck", Struck, 0.003, {{1, 0.8, 0.19}, {2, 0.45, 0.11}, {3, 0.26, 0.07}, {4, 0.14, 0.045}, {5, 0.08, 0.03}}},
    {"keys", Struck, 0.006, {{1, 0.75, 0.36}, {1.002, 0.2, 0.36}, {2, 0.26, 0.2}, {3, 0.08, 0.1}, {7, 0.03, 0.025}}},
    {"bass", Struck, 0.008, {{1, 1, 0.24}, {2, 0.6, 0.17}, {3, 0.3, 0.1}, {4, 0.12, 0.06}}},
    {"pad", Held, 0.35, {{1, 0.5}, {1.005, 0.22}, {0.996, 0.18}, {2.003, 0.16}, {2.995, 0.05}}},
    {.name = "brass", .shape = Held, .edge = 0.03,
     .partials = {{1, 0.55, 2}, {2, 0.36, 1.5}, {3, 0.22, 1}, {4, 0.12, 0.6}, {5, 0.06, 0.4}, {6, 0.03, 0.3}},
     .bend = -0.5, .vibrato = 0.06},
    {.name = "flute", .shape = Held, .edge = 0.04, .partials = {{1, 0.7}, {2, 0.12}, {3, 0.04}, {2, 0.02, 0, 0.3}},
     .vibrato = 0.12},
    {"blip", Held, 0.008, {{1, 0.7, 0.6}, {3, 0.16, 0.3}, {5, 0.05, 0.2}}},
    {"buzz", Held, 0.015, {{1, 0.5}, {1.02, 0.25}, {2, 0.35}, {3, 0.28}, {3.05, 0.12}, {4, 0.15}, {5, 0.1}, {7, 0.04}}},
    {.name = "pop", .shape = Struck, .edge = 0.002, .partials = {{1, 1, 0.028}, {2, 0.15, 0.012}}, .bend = -10,
     .bendTime = 0.014},
    {"tick", Struck, 0.001, {{1, 0.9, 0.012}, {2.3, 0.4, 0.006}, {3, 0.3, 0.003, 0.8}}},
    {"knock", Struck, 0.001, {{1, 1, 0.03}, {2.57, 0.4, 0.014}, {4, 0.25, 0.005, 0.8}}},
    {.name = "thud", .shape = Struck, .edge = 0.002, .partials = {{1, 1, 0.075}, {2, 0.35, 0.04}, {9, 0.15, 0.008, 1}},
     .bend = 16},
    {.name = "boom", .shape = Struck, .edge = 0.004,
     .partials = {{1, 0.8, 0.2}, {2.5, 0.6, 0.19, 0.9}, {8, 0.35, 0.08, 1}}, .bend = 14, .bendTime = 0.08},
    {"shaker", Struck, 0.006, {{3, 0.6, 0.022, 0.5}}},
    {"clap", Struck, 0.002, {{1.3, 0.7, 0.035, 0.7}, {3.5, 0.3, 0.025, 0.7}}},
    {"whoosh", Swell, 0, {{1, 0.7, 0, 0.45}, {2.1, 0.2, 0, 0.4}}},
    {.name = "steam", .shape = Held, .edge = 0.12, .partials = {{2, 0.5, 0, 0.5, 9}, {1, 0.2, 0, 0.8, 5}},
     .flutterDepth = 0.2},
    {.name = "scratch", .shape = Held, .edge = 0.03, .partials = {{2.4, 0.7, 0, 0.4, 45}, {1, 0.5, 0, 0.5, 25}},
     .flutterDepth = 0.8},
    {.name = "rattle", .shape = Held, .edge = 0.08,
     .partials = {{1, 0.5, 0, 0.06, 34}, {1.7, 0.5, 0, 0.05, 43}, {2.9, 0.4, 0, 0.05, 57}, {0.3, 0.3, 0, 0.4, 8}},
     .flutterDepth = 1},
    {.name = "crowd", .shape = Held, .edge = 0.5,
     .partials = {{0.7, 0.3, 0, 0.3, 2.3}, {1.2, 0.45, 0, 0.22, 1.3}, {2, 0.35, 0, 0.2, 3.1}, {4.6, 0.1, 0, 0.3, 6}},
     .flutterDepth = 0.35},
    {.name = "rumble", .shape = Held, .edge = 0.1, .partials = {{1, 0.7, 0, 0.3, 13}, {2.3, 0.35, 0, 0.25, 19}},
     .flutterDepth = 0.35},
  };
  // clang-format on
  return VOICES;
}

const Voice& VoiceNamed(std::string_view name) {
  const auto voice = std::ranges::find(AllVoices(), name, &Voice::name);
  if (voice == AllVoices().end()) throw Mistake("there is no voice '" + std::string(name) + "'");
  return *voice;
}

void Sound(const Note& note, std::uint32_t seed, Samples& samples) {
  const Contour contour = ContourOf(note);
  const auto first = static_cast<std::size_t>(std::lround(note.start * SAMPLE_RATE));
  // Only grows the buffer, with silence, so notes may come in any order and overlap.
  samples.resize(std::max(samples.size(), first + contour.level.size()));

  for (const Partial& partial : note.voice->partials) {
    // Each partial gets a seed of its own, or their noises would move together: 1 leads to 38 and
    // then 1185. Overflow just wraps, as the type is unsigned.
    Oscillator oscillator(partial, note.voice->flutterDepth, seed = seed * 31 + 7);
    // The factor for one sample, so that the loop multiplies instead of calling exp: a decay of
    // 0.2 at ring 1 reaches 1/e after 6400 samples.
    const double fall = partial.decay > 0 ? std::exp(-TICK / (partial.decay * note.ring)) : 1;
    double level = partial.level;
    // Stops a partial once it has died away, so that a short one does not run for the whole note.
    // The marimba's highest is done after about 0.1 of 0.9 seconds.
    for (std::size_t i = 0; i < contour.level.size() && level > 1e-5; ++i, level *= fall) {
      samples[first + i] +=
          static_cast<float>(oscillator.Next(contour.hertz[i] * partial.ratio) * level * contour.level[i]);
    }
  }
}

}  // namespace synth
