#pragma once

#include <QDateTime>
#include <span>

namespace platform {

// Levels count from 1, and those beyond the ladder pay what its top pays.
float LadderReward(std::span<const float> ladder, int level);
// The reward of the first band whose limit the score does not pass, else the last reward.
float ScoreBandReward(std::span<const int> limits, std::span<const float> rewards, int score);

float SecondsToMidnight(const QDateTime& now);

}  // namespace platform
