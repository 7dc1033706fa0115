#pragma once

#include "tools/synth/score.h"
#include "tools/synth/voices.h"

namespace synth {

// The finished clip: mixed, placed in its room, cut or looped, and levelled. The same score gives the same samples.
Samples Render(const Score& score);

// The level of its loudest stretch, as an ear would take it.
double Loudness(const Samples& samples);

}  // namespace synth
