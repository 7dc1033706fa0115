/*
 * Pure reward and time arithmetic, without stored state.
 */
#include "platform/free_play/reward_rules.h"

#include <algorithm>

namespace platform {

float LadderReward(std::span<const float> ladder, int level) {
  // Has to come first: a level of 0 or an empty ladder would make the index below wrap around.
  if (level < 1 || ladder.empty()) return 0;
  return ladder[std::min<std::size_t>(level, ladder.size()) - 1];
}

float ScoreBandReward(std::span<const int> limits, std::span<const float> rewards, int score) {
  if (score <= 0 || rewards.empty()) return 0;
  // A limit belongs to its own band: with limits 10, 20 and rewards 1, 2, 5, score 10 earns 1, 11
  // earns 2 and 21 earns 5.
  const auto band = std::ranges::find_if(limits, [score](int limit) { return limit >= score; });
  return band == limits.end() ? rewards.back() : LadderReward(rewards, static_cast<int>(band - limits.begin()) + 1);
}

float SecondsToMidnight(const QDateTime& now) {
  constexpr int DAY_MILLISECONDS = 24 * 60 * 60 * 1000;
  return static_cast<float>(DAY_MILLISECONDS - now.time().msecsSinceStartOfDay()) / 1000;
}

}  // namespace platform
