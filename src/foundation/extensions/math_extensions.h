#pragma once

#include <QDateTime>
#include <QVector2D>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace foundation {

// Whole spans of 24 hours between the two, whichever is later.
int DaysBetween(const QDateTime& date1, const QDateTime& date2);

// CLOSEST takes a half to the even neighbour.
enum class ROUNDING { UP, DOWN, CLOSEST };
// A multiple of 0 is logged, and leaves the number as it is.
float ToNearestMultiple(float f, int multiple, ROUNDING rounding = ROUNDING::CLOSEST);
// Works in hundredths.
float ToNearestMultiple(float f, float multiple, ROUNDING rounding = ROUNDING::CLOSEST);

// With min 0, an even pick among the numbers below max that are not excluded. Nothing, and logged, when none is free.
std::optional<int> RandomWithExclusions(engine::Random& random, int min, int max,
                                        const std::vector<int>& excludeNumbers);

// These have y up.
QVector2D RadianToVector2(float radian, float length = 1);
QVector2D DegreeToVector2(float degree, float length = 1);
// 360 less the degrees between the vector and straight up, to the left or the right alike.
float Angle(QVector2D vector);

}  // namespace foundation
