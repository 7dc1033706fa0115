/*
 * Turns the number lists of the table into vectors and curves, and loads the table on first use.
 */
#include "games/ball/rules/table.h"

#include "engine/io/json.h"

namespace ball {

// Fewer than two numbers give (0, 0); numbers after the second are ignored.
QVector2D ToVector(const Point& point) { return point.size() >= 2 ? QVector2D(point[0], point[1]) : QVector2D(); }

std::vector<QVector2D> ToVectors(const std::vector<Point>& points) {
  std::vector<QVector2D> vectors;
  for (const Point& point : points) vectors.push_back(ToVector(point));
  return vectors;
}

engine::Curve ToCurve(const std::vector<Point>& keys) {
  std::vector<QPointF> points;
  for (const Point& key : keys) points.push_back(ToVector(key).toPointF());
  return engine::Curve(std::move(points));
}

const TableData& TableData::Authored() {
  // A function-local static is built once, so references to it stay good until the program ends.
  static const TableData table = engine::LoadAsset<TableData>("Ball/data/table.json");
  return table;
}

}  // namespace ball
