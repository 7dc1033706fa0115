/*
 * Holds the rules of play that need no scene: which tiles a drag selects, how a board's time runs,
 * and how streaks are counted. SelectRun snaps the drag to an axis and yields a run of tiles.
 * BoardClock and Tally keep the numbers that change as boards are won or lost.
 */
#include "games/wordsearch/rules/play_rules.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace wordsearch {

bool IsHighlightVertical(float angle) {
  const float folded = std::fmod(angle, 180.f);
  return folded > 45 && folded <= 135;
}

std::optional<Run> SelectRun(const BoardData& data, int clickedTile, int targetTile) {
  const QPoint from = data.CellAt(clickedTile);
  const QPoint reach = data.CellAt(targetTile) - from;
  const auto angle = static_cast<float>(std::fmod(qRadiansToDegrees(std::atan2(reach.y(), reach.x())) + 360, 360));
  const float offAxis = std::fmod(angle, 90.f);
  // With a highlight angle of 30, a drag at 200 degrees is 20 off its axis and selects a row,
  // while one at 225 is 45 off and selects nothing.
  if (offAxis >= data.boardHighlightAngle && offAxis <= 90 - data.boardHighlightAngle) return std::nullopt;

  const bool isVertical = IsHighlightVertical(angle);
  const int distance = isVertical ? reach.y() : reach.x();
  const QPoint step = (isVertical ? QPoint(0, 1) : QPoint(1, 0)) * (distance < 0 ? -1 : 1);
  Run run;
  for (int i = 0; i <= std::abs(distance); ++i) run.push_back(data.IndexOf(from + step * i));
  return run;
}

// The time left may drop below zero; Rate clamps it for display.
void BoardClock::Advance(float seconds) {
  left_ -= seconds;
  played_ += seconds;
}

void BoardClock::AddWordBonus() { left_ = std::min(left_ + bonus_, full_); }

float BoardClock::Rate() const { return full_ > 0 ? std::clamp(left_ / full_, 0.f, 1.f) : 0; }

bool Tally::IncreaseStreak(int cap) {
  maxStreakCount = std::max(maxStreakCount, ++streakCount);
  if (streakCount <= cap) return true;
  streakCount = cap;
  return false;
}

float Tally::AverageSuccessTime() const {
  if (boardFinishTimes.empty()) return 0;
  return std::reduce(boardFinishTimes.begin(), boardFinishTimes.end()) / static_cast<float>(boardFinishTimes.size());
}

}  // namespace wordsearch
