#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/synth/score.h"

namespace synth {

inline constexpr int SAMPLE_RATE = 32000;

using Samples = std::vector<float>;

// One strand of a voice: a sine, or a band of noise around that frequency.
struct Partial {
  double ratio;  // to the note's frequency
  double level;
  double decay = 0;    // seconds to fall to 1/e; 0 for never
  double width = 0;    // of the band, as a share of its frequency; 0 for a sine
  double flutter = 0;  // how often a second its level takes a new random value
};

// A struck voice rings until its partials have died away. A held one lasts for its steps, then fades over its edge.
enum class Shape { Struck, Held, Swell };

struct Voice {
  std::string_view name;
  Shape shape;
  double edge;  // seconds that it takes to come in
  std::vector<Partial> partials;
  double bend = 0;  // semitones from the note at which it starts
  double bendTime = 0.02;
  double vibrato = 0;  // semitones
  double flutterDepth = 0;
};

// Throws a Mistake when there is none.
const Voice& VoiceNamed(std::string_view name);
const std::vector<Voice>& AllVoices();

// Adds the note to the samples, which grow as needed. The seed decides its noise.
void Sound(const Note& note, std::uint32_t seed, Samples& samples);

}  // namespace synth
