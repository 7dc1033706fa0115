#pragma once

#include <optional>

#include "games/wordsearch/rules/deal.h"

namespace wordsearch {

bool IsHighlightVertical(float angle);
// The row or column that a drag selects; nothing while it points into the dead zone around a diagonal.
std::optional<Run> SelectRun(const BoardData& data, int clickedTile, int targetTile);

// The countdown of one board.
class BoardClock {
 public:
  explicit BoardClock(const StreakScoreDifficulty& band = {})
      : full_(band.streakSessionTime), bonus_(band.successTimeIncrease), left_(full_) {}

  void Advance(float seconds);
  void AddWordBonus();
  // Held full while the drag is taught.
  void Fill() { left_ = full_; }

  float Rate() const;
  float Played() const { return played_; }
  bool IsOut() const { return left_ <= 0; }
  bool IsLow() const { return !IsOut() && Rate() <= 0.33f; }
  // Bonus time counts.
  bool DeservesRibbon() const { return full_ - left_ <= 8; }

 private:
  float full_;
  float bonus_;
  float left_;
  float played_ = 0;
};

// The counters of one game.
struct Tally {
  float score = 0;
  int streakCount = 1;
  int maxStreakCount = 1;
  int missedWordCount = 0;
  int successWordCount = 0;
  float gameDurationTimer = 0;
  std::vector<float> boardFinishTimes;

  // False at the cap, where only the record still rises, by one.
  bool IncreaseStreak(int cap);
  float AverageSuccessTime() const;
};

}  // namespace wordsearch
