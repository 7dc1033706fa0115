#pragma once

#include <QString>
#include <optional>

// Figures taken inside one run of the app, driven by the robot and the games' bots on the stepped clock: frame times
// are real, the clock between frames is not.
namespace bench {

struct InAppFigures {
  // The longest drawn frame while opening each page and each game, and from each game's end back to the hub.
  std::optional<double> worstStallMs;
  std::optional<double> logicP99Ms;  // in the worst game, undrawn
  std::optional<double> drawnP95Ms;  // in the worst game, drawn
  QString worstStallAt;              // which way: "opening X" or "leaving X"
  QString worstLogicGame, worstDrawnGame;
  std::optional<double> longListRatio;
  std::optional<double> hubRssMb, peakRssMb, growthMb;
  std::optional<double> backAtHubMb;  // at the hub after one round of each game, over hubRssMb
};

// For a heap profiler: the process ends where back_at_hub_mb is read.
void QuitBackAtHub();

// For a heap profiler: the process ends where hub_rss_mb is read, before any page or game is opened.
void QuitAtHub();

// Plays that many rounds of each game, or of the one named; the first of each is drawn.
InAppFigures MeasureInApp(int roundsOfEachGame, const QString& onlyGame = {});

}  // namespace bench
