#pragma once

#include <QPointF>
#include <vector>

namespace engine {

// An authored curve through keys (time, value), flat at each key that is a turning point. Outside the keys it keeps
// the nearest one's value.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<QPointF> keys) : keys_(std::move(keys)) {}

  qreal operator()(qreal time) const;

 private:
  qreal SlopeAt(std::size_t key) const;

  std::vector<QPointF> keys_;
};

// A line through points that is travelled at even speed.
class Path {
 public:
  enum class Shape { Linear, CatmullRom };

  // There must be at least one point.
  Path(const std::vector<QPointF>& points, Shape shape);

  qreal Length() const { return distances_.back(); }
  QPointF At(qreal fraction) const;

 private:
  std::vector<QPointF> points_;
  std::vector<qreal> distances_;
};

}  // namespace engine
