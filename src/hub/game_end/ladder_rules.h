#pragma once

#include <QString>

namespace hub {

// How many steps the ladder is scrolled, so that the step just played comes first.
int LadderShift(int level);
// Whole hours and minutes: "03:05".
QString LadderResetText(float secondsLeft);

}  // namespace hub
