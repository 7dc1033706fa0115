#include "engine/core/amount.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr int PLACES = 8;
constexpr std::int64_t UNITS_IN_ONE = 100'000'000;
constexpr std::int64_t MAX_UNITS = 9'200'000'000'000'000'000;

__int128 PowerOfTen(int exponent) {
  __int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// Halves away from zero.
__int128 Divided(__int128 value, __int128 divisor) {
  const __int128 whole = value / divisor;
  const __int128 rest = value % divisor;
  return 2 * (rest < 0 ? -rest : rest) >= divisor ? whole + (value < 0 ? -1 : 1) : whole;
}

}  // namespace

Amount::Amount(float value) {
  if (std::isnan(value)) return;
  if (std::isinf(value)) {
    units_ = value > 0 ? MAX_UNITS : -MAX_UNITS;
    return;
  }
  // The shortest digits that read back as the float, such as "-5.1e-01".
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific).ptr;
  const std::string_view written(text, end);
  const auto mark = written.find('e');
  std::string digits;
  for (const char c : written.substr(0, mark))
    if (c >= '0' && c <= '9') digits += c;
  int exponent = 0;
  std::from_chars(written.data() + mark + 1 + (written[mark + 1] == '+'), written.data() + written.size(), exponent);

  // The digits are a whole number whose last digit stands at 10^shift units.
  const int shift = exponent - static_cast<int>(digits.size()) + 1 + PLACES;
  __int128 size = std::stoll(digits);
  if (shift >= 0) {
    size *= PowerOfTen(std::min(shift, 20));  // enough to saturate
  } else {
    size = shift < -18 ? 0 : Divided(size, PowerOfTen(-shift));
  }
  units_ = FromUnits(value < 0 ? -size : size).units_;
}

float Amount::ToFloat() const {
  const std::string text = fmt::format("{}e-{}", units_, PLACES);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Amount Amount::FromUnits(__int128 units) {
  Amount amount;
  amount.units_ = static_cast<std::int64_t>(std::clamp<__int128>(units, -MAX_UNITS, MAX_UNITS));
  return amount;
}

Amount operator+(Amount a, Amount b) { return Amount::FromUnits(__int128{a.units_} + b.units_); }

Amount operator-(Amount a, Amount b) { return Amount::FromUnits(__int128{a.units_} - b.units_); }

Amount operator*(Amount a, Amount b) { return Amount::FromUnits(Divided(__int128{a.units_} * b.units_, UNITS_IN_ONE)); }

}  // namespace engine
