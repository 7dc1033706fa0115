/*
 * Keeps amounts as whole units of a hundred-millionth in 64 bits and converts them from and to
 * doubles, text and JSON. The ways in shown here check the same range of two thousand million
 * either way, so later sums have room.
 */
#include "server/core/decimal.h"

#include <fmt/format.h>

#include <QByteArray>
#include <cmath>
#include <ostream>

#include "server/core/json.h"
#include "server/core/refusal.h"

namespace server {
namespace {

// Two thousand million: a whole balance fits the client's 32-bit integers, and a sum of two cannot overflow.
constexpr double MAX_VALUE = 2e9;
// The same limit in units: 2,000,000,000 times 100,000,000.
constexpr std::int64_t MAX_UNITS = 200'000'000'000'000'000;

// NaN fails this comparison, as infinity does, so neither becomes an amount.
bool InRange(double value) { return std::abs(value) <= MAX_VALUE; }

}  // namespace

Decimal::Decimal(double value) {
  Require(InRange(value), Error::BadAmount);
  double whole = 0;
  // Whole part and fraction are scaled apart, because the product of a large value could exceed
  // the 53 bits a double holds exactly. Both parts keep the sign: -1.5 gives -100000000 and
  // -50000000.
  const double fraction = std::modf(value, &whole);
  units_ = std::llround(whole) * UNITS_IN_ONE + std::llround(fraction * UNITS_IN_ONE);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  // The list of characters keeps out spaces and words such as "inf" and "nan". A comma counts as
  // the decimal point: "1,5" is 1.5, but "1,000.5" has two points and is refused.
  if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) return std::nullopt;
  bool is_number = false;
  const double value = QByteArray(text.data(), std::ssize(text)).replace(',', '.').toDouble(&is_number);
  if (!is_number || !InRange(value)) return std::nullopt;
  return Decimal(value);
}

Decimal Decimal::FromUnits(std::int64_t units) {
  Require(units >= -MAX_UNITS && units <= MAX_UNITS, Error::BadAmount);
  Decimal amount;
  amount.units_ = units;
  return amount;
}

Decimal Decimal::Scaled(std::int64_t numerator, std::int64_t denominator) const {
  Require(denominator != 0, Error::BadAmount);
  // Works in 128 bits on twice the result, to round halves away from zero: 5 units times 1/2 give
  // 5, then (5 + 1) / 2 = 3, and -5 units give -3. The range is checked before the cast to 64 bits
  // could cut anything off.
  const __int128_t twice = __int128_t{units_} * numerator * 2 / denominator;
  const __int128_t rounded = (twice + (twice < 0 ? -1 : 1)) / 2;
  Require(rounded >= -MAX_UNITS && rounded <= MAX_UNITS, Error::BadAmount);
  return FromUnits(static_cast<std::int64_t>(rounded));
}

std::string Decimal::ToText() const {
  const std::int64_t size = std::abs(units_);
  // The sign is written apart, since -0.5 has the whole part 0. Trailing zeros go next, then a
  // bare point: 1.50000000 becomes 1.5 and 10.00000000 becomes 10.
  std::string text = fmt::format("{}{}.{:08}", units_ < 0 ? "-" : "", size / UNITS_IN_ONE, size % UNITS_IN_ONE);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void to_json(Json& json, const Decimal& amount) {
  json = amount.IsWhole() ? Json(amount.WholePart()) : Json(amount.ToDouble());
}

void from_json(const Json& json, Decimal& amount) {
  // Text that is no valid amount makes `value()` throw.
  amount = json.is_string() ? Decimal::Parse(json.get<std::string>()).value() : Decimal(json.get<double>());
}

std::ostream& operator<<(std::ostream& stream, const Decimal& amount) { return stream << amount.ToText(); }

}  // namespace server
