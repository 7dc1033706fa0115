/*
 * Evaluates keyed curves and finds points along a path by distance. Both look up their segment
 * with a binary search and interpolate within it. Path does its costly work once, in the
 * constructor: it smooths the points if asked and sums up the lengths that At then searches.
 */
#include "engine/tween/curve.h"

#include <QLineF>
#include <algorithm>

namespace engine {
namespace {

constexpr int POINTS_PER_SEGMENT = 10;

template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, qreal t) {
  const qreal square = t * t;
  const qreal cube = square * t;
  return from * (2 * cube - 3 * square + 1) + fromSlope * (cube - 2 * square + t) + to * (3 * square - 2 * cube) +
         toSlope * (cube - square);
}

// Three points become 21: the first, then ten for each segment. A single point stays as it is.
std::vector<QPointF> Smoothed(const std::vector<QPointF>& points) {
  const std::size_t last = points.size() - 1;
  const auto slopeAt = [&](std::size_t i) { return (points[std::min(i + 1, last)] - points[i ? i - 1 : 0]) / 2; };
  std::vector<QPointF> smooth{points.front()};
  for (std::size_t i = 0; i < last; ++i) {
    for (int step = 1; step <= POINTS_PER_SEGMENT; ++step) {
      smooth.push_back(Hermite(points[i], slopeAt(i), points[i + 1], slopeAt(i + 1), qreal(step) / POINTS_PER_SEGMENT));
    }
  }
  return smooth;
}

}  // namespace

qreal Curve::operator()(qreal time) const {
  if (keys_.empty()) return time;
  // Keys must be sorted by time. The search goes past keys of equal time, so the span below is
  // never zero and the later key wins.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &QPointF::x);
  if (next == keys_.begin()) return keys_.front().y();
  if (next == keys_.end()) return keys_.back().y();

  const std::size_t to = next - keys_.begin();
  const qreal span = keys_[to].x() - keys_[to - 1].x();
  return Hermite(keys_[to - 1].y(), SlopeAt(to - 1) * span, keys_[to].y(), SlopeAt(to) * span,
                 (time - keys_[to - 1].x()) / span);
}

qreal Curve::SlopeAt(std::size_t key) const {
  const QPointF before = keys_[key ? key - 1 : key];
  const QPointF after = keys_[std::min(key + 1, keys_.size() - 1)];
  const bool isInner = key > 0 && key + 1 < keys_.size();
  // Rises and falls of opposite sign, or a level side, make the key flat: values 0, 1, 0 give
  // slope 0 in the middle.
  if (isInner && (keys_[key].y() - before.y()) * (after.y() - keys_[key].y()) <= 0) return 0;
  return after.x() > before.x() ? (after.y() - before.y()) / (after.x() - before.x()) : 0;
}

Path::Path(const std::vector<QPointF>& points, Shape shape)
    : points_(shape == Shape::CatmullRom ? Smoothed(points) : points), distances_{0} {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + QLineF(points_[i - 1], points_[i]).length());
  }
}

QPointF Path::At(qreal fraction) const {
  const qreal distance = std::max(0.0, fraction) * Length();
  // Distances 0, 10, 40 and fraction 0.5 give 20, a third of the way through the second segment.
  // Repeated points are skipped, so no segment of length zero is divided by.
  const std::size_t to = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (to == points_.size()) return points_.back();
  const qreal part = (distance - distances_[to - 1]) / (distances_[to] - distances_[to - 1]);
  return points_[to - 1] + (points_[to] - points_[to - 1]) * part;
}

}  // namespace engine
