#pragma once

#include <QPointF>
#include <vector>

#include "engine/core/random.h"
#include "games/trade/rules/trade_data.h"

namespace trade {

// The past that the chart opens with.
std::vector<QPointF> DrawStartingLine(const ChartSettings& settings, engine::Random& random);
// The chart shares only its direction with the rate.
QPointF DrawNextPoint(const ChartSettings& settings, QPointF from, NewsEffect effect, engine::Random& random);

// Keeps the line's tip in view.
class ChartWindow {
 public:
  explicit ChartWindow(const ChartSettings& settings) : bounds_(settings) {}

  // How far the line must be moved for a new segment.
  QPointF Follow(QPointF from, QPointF to);

 private:
  ChartSettings bounds_;
  bool slideAlways_ = false;
};

}  // namespace trade
