#pragma once

#include "engine/scene/list_model.h"
#include "games/trade/round/game_manager.h"
#include "games/trade/rules/chart_rules.h"

namespace trade {

struct Segment {
  Q_GADGET
  FIELD(QPointF, from)
  FIELD(QPointF, to)
};

struct TradeIndicator {
  Q_GADGET
  FIELD(QPointF, at)
  FIELD(bool, isBuy)
};

// The chart, in the line's units with y up. It is also what sets the rate moving after each headline.
class GraphicManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, segments, &segments_)
  SHOWN(engine::RowModel*, indicators, &indicators_)
  SHOWN(QPointF, tip)
  SHOWN(int, effect)
  // How far the line, and the grid behind it, have slid.
  SHOWN(float, slideX)
  SHOWN(float, slideY)
  SHOWN(float, frameY)
  AUTHORED(trade::GameManager*, round)

 public:
  GraphicManager();

 protected:
  void OnCreated() override;

 private:
  void DrawTwoLines(NewsEffect kind);
  void SlideGraphic(QPointF from, QPointF to, float seconds);
  void SpawnTradeIndicator(bool isBuyProcess);

  const ChartSettings settings_;
  ChartWindow window_{settings_};
  engine::ListModel<Segment> segments_;
  engine::ListModel<TradeIndicator> indicators_;
  engine::Tween growth_;
  engine::Tween slide_;
};

}  // namespace trade
