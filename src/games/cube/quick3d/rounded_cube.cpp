/*
 * Builds a mesh of unshared triangles in the constructor: VertexAt bends a flat 3 by 3 grid into a
 * rounded face, and a rotation turns it to each side. That makes 6 faces of 9 cells of 6 vertices,
 * 324 in total.
 */
#include "games/cube/quick3d/rounded_cube.h"

#include <QQuaternion>
#include <QVector2D>
#include <algorithm>
#include <array>
#include <vector>

namespace cube {
namespace {

constexpr float RADIUS = 0.11f;
constexpr float FLAT = 0.5f - RADIUS;
constexpr std::array GRID{-0.5f, -FLAT, FLAT, 0.5f};
// Euler angles that turn the front face into each of the six.
constexpr std::array<QVector3D, 6> FACES{{{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}}};

struct Vertex {
  QVector3D position;
  QVector3D normal;
  QVector2D uv;
};

// Takes the nearest point of an inner cube of half-size FLAT and goes RADIUS outwards from it. At
// x 0.5, y 0 the core is (0.39, 0, 0.39), the normal (0.71, 0, 0.71) and the position about (0.47,
// 0, 0.47). The next face arrives there with the same normal, so the edge shows no seam.
Vertex VertexAt(const QQuaternion& face, float x, float y) {
  const QVector3D core(std::clamp(x, -FLAT, FLAT), std::clamp(y, -FLAT, FLAT), FLAT);
  const QVector3D normal = (QVector3D(x, y, 0.5f) - core).normalized();
  return {face * (core + normal * RADIUS), face * normal, {x + 0.5f, y + 0.5f}};
}

}  // namespace

RoundedCube::RoundedCube() {
  std::vector<Vertex> vertices;
  for (const QVector3D angles : FACES) {
    const QQuaternion face = QQuaternion::fromEulerAngles(angles);
    for (size_t row = 0; row + 1 < GRID.size(); ++row) {
      for (size_t column = 0; column + 1 < GRID.size(); ++column) {
        for (const auto& [right, up] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
          vertices.push_back(VertexAt(face, GRID[column + right], GRID[row + up]));
        }
      }
    }
  }
  setVertexData({reinterpret_cast<const char*>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex))});
  setStride(sizeof(Vertex));
  setBounds({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
  addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, uv), Attribute::F32Type);
}

}  // namespace cube
