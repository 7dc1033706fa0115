#include "hub/game_end/ladder_rules.h"

#include <algorithm>

#include "engine/text/date_text.h"
#include "engine/text/number_text.h"

namespace hub {
namespace {

// The last three of ten steps fill the panel.
constexpr int MAX_SHIFT = 7;

}  // namespace

int LadderShift(int level) { return std::clamp(level - 1, 0, MAX_SHIFT); }

QString LadderResetText(float secondsLeft) {
  // Minutes are to hours what seconds are to minutes.
  return engine::MinutesText(engine::TruncateToInt(secondsLeft) / 60);
}

}  // namespace hub
