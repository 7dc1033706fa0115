#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// An exact amount with eight decimal places. Arithmetic that leaves its range refuses the request.
class Decimal {
 public:
  constexpr Decimal() = default;
  // Both are implicit, so that amounts are written as plain numbers; a fraction is rounded to the eighth place.
  template <std::integral Whole>
  Decimal(Whole whole) : Decimal(FromUnits(UNITS_IN_ONE).Scaled(static_cast<std::int64_t>(whole), 1)) {}
  Decimal(double value);

  // Accepts a sign, a point or a comma, and the exponent form.
  static std::optional<Decimal> Parse(std::string_view text);
  static Decimal FromUnits(std::int64_t units);

  std::int64_t Units() const { return units_; }
  bool IsWhole() const { return units_ % UNITS_IN_ONE == 0; }
  std::int64_t WholePart() const { return units_ / UNITS_IN_ONE; }
  double ToDouble() const { return static_cast<double>(units_) / UNITS_IN_ONE; }
  std::string ToText() const;

  Decimal operator-() const { return FromUnits(-units_); }
  friend Decimal operator+(Decimal a, Decimal b) { return FromUnits(a.units_ + b.units_); }
  friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
  friend Decimal operator*(Decimal a, Decimal b) { return a.Scaled(b.units_, UNITS_IN_ONE); }
  friend Decimal operator/(Decimal a, Decimal b) { return a.Scaled(UNITS_IN_ONE, b.units_); }
  friend auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  static constexpr std::int64_t UNITS_IN_ONE = 100'000'000;

  Decimal Scaled(std::int64_t numerator, std::int64_t denominator) const;

  std::int64_t units_ = 0;
};

// In JSON an amount is a number; a seed may also give it as a text.
void to_json(nlohmann::json& json, const Decimal& amount);
void from_json(const nlohmann::json& json, Decimal& amount);
std::ostream& operator<<(std::ostream& stream, const Decimal& amount);

}  // namespace server
