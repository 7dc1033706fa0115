#pragma once

#include <istream>
#include <vector>

#include "tools/synth/score.h"

namespace synth {

// Reads a table of sounds, as docs/sounds.md describes it. The text of a Mistake starts with its line's number.
std::vector<Score> ReadTable(std::istream& table);

}  // namespace synth
