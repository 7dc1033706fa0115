/*
 * Grows the chart's line by one segment for each concluded headline and slides the view after its
 * tip. DrawTwoLines first passes the effect on through OnExchangeRateUpdated, which the round
 * answers by moving the rate, and then draws its own next point. A trade only leaves a mark at the
 * tip.
 */
#include "games/trade/market/graphic_manager.h"

#include "engine/io/json.h"
#include "engine/tween/tweens.h"

namespace trade {
namespace {

namespace tween = engine::tween;

constexpr float VERTICAL_SLIDE_SECONDS = 1.25f;
constexpr QPointF INDICATOR_OFFSET(0, 0.15);

}  // namespace

GraphicManager::GraphicManager() : settings_(engine::LoadAsset<ChartSettings>("Trade/data/chart.json")) {}

void GraphicManager::OnCreated() {
  const std::vector<QPointF> points = DrawStartingLine(settings_, engine::PlayRandom());
  for (std::size_t index = 1; index < points.size(); ++index) segments_.Append({{points[index - 1], points[index]}});
  tip = points.back();

  round->OnLatestNewsConcludes.Listen(this, &GraphicManager::DrawTwoLines);
  round->OnTradeProcess.Listen(this, &GraphicManager::SpawnTradeIndicator);
}

void GraphicManager::DrawTwoLines(NewsEffect kind) {
  if (!round->isGameOn) return;
  round->OnExchangeRateUpdated.Raise(kind);
  effect = static_cast<int>(kind);

  // The last segment ends in about this frame.
  growth_.Complete();
  slide_.Complete();

  // Read only after growth_ has been completed, or the new segment could start short of the last
  // one's end.
  const QPointF from = tip;
  const QPointF to = DrawNextPoint(settings_, from, kind, engine::PlayRandom());
  // The stay plus the feed's two half-second waits, which is the time until the next headline
  // concludes: a stay of 4 gives 5 seconds.
  const float seconds = round->newsActivateTime + 1;
  // Starts with no length. The tween then rewrites the last row, so no other segment may be
  // appended while it grows.
  segments_.Append({{from, from}});
  growth_ = tween::Value(this, 0, 1, seconds, [this, from, to](float progress) {
    tip = from + (to - from) * progress;
    segments_.Set(segments_.Count() - 1, {from, tip});
  });
  SlideGraphic(from, to, seconds);
}

void GraphicManager::SlideGraphic(QPointF from, QPointF to, float seconds) {
  const QPointF shift = window_.Follow(from, to);
  if (shift.x() != 0) slide_ = tween::To(this, slideX, slideX + static_cast<float>(shift.x()), seconds);
  if (shift.y() == 0) return;
  // Aimed from slideY and not from frameY's own value: with slideY at 2, a segment that rises 0.5
  // sends frameY to 1.5.
  tween::To(this, frameY, slideY - static_cast<float>(to.y() - from.y()), seconds);
  tween::To(this, slideY, slideY + static_cast<float>(shift.y()), VERTICAL_SLIDE_SECONDS);
}

void GraphicManager::SpawnTradeIndicator(bool isBuyProcess) {
  indicators_.Append({{*tip + INDICATOR_OFFSET, isBuyProcess}});
}

}  // namespace trade
