/*
 * Counts days, rounds to multiples, draws among permitted numbers and converts between angles and
 * vectors. Both forms of ToNearestMultiple rest on Snap, which divides, rounds and multiplies
 * back, and gives nothing for a step of zero; they then return their input.
 */
#include "foundation/extensions/math_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace foundation {
namespace {

constexpr double MILLISECONDS_IN_A_DAY = 24 * 60 * 60 * 1000;
constexpr float RADIANS_IN_A_DEGREE = 0.017453292f;
constexpr float DEGREES_IN_A_RADIAN = 57.29578f;

float Round(float value, ROUNDING rounding) {
  if (rounding == ROUNDING::UP) return std::ceil(value);
  if (rounding == ROUNDING::DOWN) return std::floor(value);
  return std::nearbyint(value);
}

std::optional<float> Snap(float value, float step, ROUNDING rounding) {
  if (step != 0) return Round(value / step, rounding) * step;
  engine::log::Error("No number can be rounded to a multiple of 0.");
  return std::nullopt;
}

}  // namespace

int DaysBetween(const QDateTime& date1, const QDateTime& date2) {
  // The cast to int drops the part of a day, so 47 hours give 1 in either order.
  return static_cast<int>(
      static_cast<float>(std::abs(static_cast<double>(date1.msecsTo(date2))) / MILLISECONDS_IN_A_DAY));
}

float ToNearestMultiple(float f, int multiple, ROUNDING rounding) {
  return Snap(f, static_cast<float>(multiple), rounding).value_or(f);
}

float ToNearestMultiple(float f, float multiple, ROUNDING rounding) {
  // 1.13 with a multiple of 0.25 becomes 113 and 25; 4.52 steps round to 5, and 125 comes back as
  // 1.25. A multiple below half a hundredth rounds to 0 and is treated as 0.
  const auto hundredths = Snap(std::nearbyint(f * 100), std::nearbyint(multiple * 100), rounding);
  return hundredths ? *hundredths / 100 : f;
}

std::optional<int> RandomWithExclusions(engine::Random& random, int min, int max,
                                        const std::vector<int>& excludeNumbers) {
  // Gathering the free numbers first means that one draw is enough: 0 and 5 without 1 and 3 leave
  // 0, 2 and 4.
  std::vector<int> candidates;
  for (int number = min; number < min + max; ++number) {
    if (std::ranges::count(excludeNumbers, number) == 0) candidates.push_back(number);
  }
  const int count = static_cast<int>(candidates.size());
  const int position = random.Int(min, count);
  // With no candidates this test cannot pass, so the empty list is not indexed.
  if (position >= 0 && position < count) return candidates[position];
  engine::log::Error("No number is free to be drawn.");
  return std::nullopt;
}

QVector2D RadianToVector2(float radian, float length) { return QVector2D(std::cos(radian), std::sin(radian)) * length; }

QVector2D DegreeToVector2(float degree, float length) { return RadianToVector2(degree * RADIANS_IN_A_DEGREE, length); }

// Passing x before y measures from straight up: (1, 0) and (-1, 0) both give 270, and (0, 1) gives
// 360, not 0.
float Angle(QVector2D vector) { return 360 - std::abs(std::atan2(vector.x(), vector.y()) * DEGREES_IN_A_RADIAN); }

}  // namespace foundation
