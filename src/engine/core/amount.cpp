/*
 * Turns floats into whole units through their shortest decimal text, and back again by parsing
 * text. Sums and products are worked out in 128 bits and pass through FromUnits, which clamps
 * them, so no operation wraps around.
 */
#include "engine/core/amount.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr int PLACES = 8;
constexpr std::int64_t UNITS_IN_ONE = 100'000'000;
// Just below the largest 64-bit value, and used with both signs, so a clamped amount can be
// negated without overflow.
constexpr std::int64_t MAX_UNITS = 9'200'000'000'000'000'000;

__int128 PowerOfTen(int exponent) {
  __int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// Halves away from zero.
__int128 Divided(__int128 value, __int128 divisor) {
  // Division truncates towards zero, so the rest decides the last step: -15 by 10 gives -1 rest
  // -5, which becomes -2. The sign is taken from the value because whole may be 0.
  const __int128 whole = value / divisor;
  const __int128 rest = value % divisor;
  return 2 * (rest < 0 ? -rest : rest) >= divisor ? whole + (value < 0 ? -1 : 1) : whole;
}

template <class Number>
DecimalDigits ReadShortest(Number value) {
  DecimalDigits decimal;
  if (!std::isfinite(value)) return decimal;
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific).ptr;
  const std::string_view written(text, end);  // such as "-9.375e-03"
  const auto mark = written.find('e');
  int places = -1;
  for (const char c : written.substr(0, mark)) {
    if (c == '.') places = 0;
    if (c < '0' || c > '9') continue;
    decimal.digits = decimal.digits * 10 + (c - '0');
    if (places >= 0) ++places;
  }
  // from_chars does not accept a leading plus, so it is skipped. For "-9.375e-03" the digits are
  // 9375 with three places, and the exponent becomes -3 - 3 = -6.
  std::from_chars(written.data() + mark + 1 + (written[mark + 1] == '+'), end, decimal.exponent);
  decimal.exponent -= std::max(places, 0);
  if (value < 0) decimal.digits = -decimal.digits;
  return decimal;
}

}  // namespace

DecimalDigits ShortestDecimal(float value) { return ReadShortest(value); }

DecimalDigits ShortestDecimal(double value) { return ReadShortest(value); }

Amount::Amount(float value) {
  if (std::isnan(value)) return;
  if (std::isinf(value)) {
    units_ = value > 0 ? MAX_UNITS : -MAX_UNITS;
    return;
  }
  const DecimalDigits decimal = ShortestDecimal(value);
  // For 0.9f, 9 × 10^-1 gives a shift of 7, hence 90,000,000 units.
  const int shift = decimal.exponent + PLACES;  // where the last digit stands, in units
  __int128 size = decimal.digits < 0 ? -__int128{decimal.digits} : decimal.digits;
  if (shift >= 0) {
    size *= PowerOfTen(std::min(shift, 20));  // enough to saturate
  } else {
    // A float has at most nine digits here, so below -18 the result is 0 anyway, and the power
    // stays within 128 bits.
    size = shift < -18 ? 0 : Divided(size, PowerOfTen(-shift));
  }
  units_ = FromUnits(decimal.digits < 0 ? -size : size).units_;
}

float Amount::ToFloat() const {
  // Parsing "51000000e-8" rounds once, to the float nearest 0.51. Converting the units to float
  // and then dividing could round twice.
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
