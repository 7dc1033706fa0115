#pragma once

#include <string>
#include <vector>

#include "tools/synth/score.h"

namespace synth {

struct Tune {
  std::vector<std::string> chords;  // one for each bar
  std::string style = "calm";
  std::string lead = "marimba";
  double step = 0.3;  // seconds of an eighth note
  unsigned seed = 1;

  double Length() const;
};

// The chords twice over, played by a small band.
std::vector<Note> Arrange(const Tune& tune);

// Takes a note's letter and sign off the front of the text, and gives its semitones above C.
int TakePitchClass(std::string_view& text);

}  // namespace synth
