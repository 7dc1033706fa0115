/*
 * Works out where the chart's line goes and how the view follows it. The two drawing functions
 * keep nothing between calls. ChartWindow does: it remembers its shifted bounds and whether
 * sideways sliding has begun, so Follow has to be called once for each new segment, in order.
 */
#include "games/trade/rules/chart_rules.h"

namespace trade {
namespace {

constexpr float STARTING_SPACING = 0.3f;
constexpr Span STARTING_HEIGHTS{1, 3};

}  // namespace

std::vector<QPointF> DrawStartingLine(const ChartSettings& settings, engine::Random& random) {
  std::vector<QPointF> points{{settings.firstX, settings.firstY}};
  // Fills the points between the two fixed ends: a pointCount of 10 draws 8. With 2 or fewer it
  // draws none, and the line still has both ends.
  for (int index = 1; index < settings.pointCount - 1; ++index) {
    points.emplace_back(points.back().x() + STARTING_SPACING, random.Float(STARTING_HEIGHTS.min, STARTING_HEIGHTS.max));
  }
  points.emplace_back(settings.startingX, settings.startingY);
  return points;
}

QPointF DrawNextPoint(const ChartSettings& settings, QPointF from, NewsEffect effect, engine::Random& random) {
  const auto draw = [&random](Span span) { return random.Float(span.min, span.max); };
  if (effect == NewsEffect::neutral)
    return from + QPointF(draw({settings.neutralChange, 2 * settings.neutralChange}), 0);

  const float across = draw(settings.defaultXChange);
  const float up = IsRising(effect)
                       ? draw(effect == NewsEffect::good ? settings.goodNewsChange : settings.veryGoodNewsChange)
                       : -draw(effect == NewsEffect::bad ? settings.badNewsChange : settings.veryBadNewsChange);
  return from + QPointF(across, up);
}

QPointF ChartWindow::Follow(QPointF from, QPointF to) {
  // Once the tip has reached the bound, each later segment slides the line by its own width.
  slideAlways_ = slideAlways_ || to.x() >= bounds_.graphicSlidePosX;

  const float rise = to.y() > bounds_.graphicSlidePosY_Positive   ? bounds_.graphicVerticleSlideAmount
                     : to.y() < bounds_.graphicSlidePosY_Negative ? -bounds_.graphicVerticleSlideAmount
                                                                  : 0;
  // The bounds are in the line's units, so they rise as the line is moved down. With an upper
  // bound of 3 and a slide of 2, a tip at 3.2 lifts the bound to 5 and returns -2.
  bounds_.graphicSlidePosY_Positive += rise;
  bounds_.graphicSlidePosY_Negative += rise;
  return {slideAlways_ ? from.x() - to.x() : 0, -rise};
}

}  // namespace trade
