#include "platform/session/duel_rules.h"

#include <algorithm>

namespace platform::duel {

bool RollWin(int duelCount, float winRate, engine::Random& random) {
  return IsTutorial(duelCount) || random.Float(0, 100) <= winRate;
}

bool SettleWin(int duelCount, bool isRolledWin, int score, double playedSeconds) {
  return score > 0 && (IsTutorial(duelCount) || (isRolledWin && playedSeconds >= MIN_PLAY_SECONDS));
}

int RivalScore(int userScore, bool isUserWin, std::span<const int> scoreLimits, engine::Random& random) {
  if (isUserWin) return random.Int(0, userScore <= 8 ? userScore : userScore / 2);

  const auto limit = std::find_if(scoreLimits.rbegin(), scoreLimits.rend(), [&](int at) { return at > userScore; });
  if (limit == scoreLimits.rend()) return random.Int(userScore + 10, userScore + 1000);
  // Under a limit that is too near the range is empty, which leaves the rival five ahead.
  return random.Int(userScore + 5, *limit);
}

}  // namespace platform::duel
