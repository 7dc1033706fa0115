#pragma once

#include <string>

#include "tools/synth/voices.h"

namespace synth {

// The bytes of an Ogg Vorbis file.
std::string Encode(const Samples& samples);

}  // namespace synth
