#pragma once

#include <span>

#include "engine/core/random.h"

// A duel has no real opponent: its outcome is rolled at the opening, and the rival's score is made up to fit.
// `duelCount` is the user's duels in that game, this one included.
namespace platform::duel {

inline constexpr double MIN_PLAY_SECONDS = 35;
// The money found in a won duel is paid this many times over.
inline constexpr int WON_MONEY_MULTIPLIER = 2;

inline bool IsTutorial(int duelCount) { return duelCount < 2; }

// The win rate is a percentage.
bool RollWin(int duelCount, float winRate, engine::Random& random);
// A rolled win must still be earned; a rolled loss stands.
bool SettleWin(int duelCount, bool isRolledWin, int score, double playedSeconds);
int RivalScore(int userScore, bool isUserWin, std::span<const int> scoreLimits, engine::Random& random);

}  // namespace platform::duel
