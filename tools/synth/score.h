#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

struct Voice;

// A mistake in a table.
class Mistake : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pitches are in semitones, with 60 for middle C; times are in seconds.
struct Note {
  const Voice* voice;
  double start;
  double held;
  double pitch;
  double endPitch = pitch;
  double gain = 1;
  double ring = 1;
};

// One clip to be made.
struct Score {
  std::string name;
  std::vector<Note> notes;
  std::optional<double> length;  // a loop always has one
  double volume = 1;
  double room = 0.12;
  double weight = 1;
  bool isLoop = false;
  bool isMusic = false;
};

}  // namespace synth
