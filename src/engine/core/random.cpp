/*
 * Draws start as a position from 0 to 1, taken from the scripted queue while it lasts and
 * otherwise from the seeded generator, and Int and Float scale that position to their range.
 * PlayRandom keeps one source per run, seeded by the system, while SecureBytes and NewGuid draw
 * nothing from it.
 */
#include "engine/core/random.h"

#include <QRandomGenerator>
#include <QUuid>
#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"

namespace engine {

// The standard distributions differ between libraries, so draws are made from the generator's own bits.
double Random::Position() {
  if (!script_.empty()) {
    const double position = script_.front();
    script_.pop_front();
    return position;
  }
  // A double holds integers of 53 bits exactly, so both 0 and 1 can come out.
  constexpr std::uint64_t LARGEST = (std::uint64_t{1} << 53) - 1;
  return static_cast<double>(generator_() & LARGEST) / LARGEST;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  const double span = static_cast<double>(max) - min;
  // At position 1 the floor equals the span: Int(0, 6) would give 6, and the cap makes it 5.
  return static_cast<int>(min + std::min(std::floor(Position() * span), span - 1));
}

float Random::Float(float from, float to) {
  return static_cast<float>(std::lerp(double{std::min(from, to)}, double{std::max(from, to)}, Position()));
}

Random& PlayRandom() {
  struct Play {
    Random random{QRandomGenerator::system()->generate64()};
  };
  return PerRun<Play>().random;
}

QByteArray SecureBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return bytes;
}

QString NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace engine
