#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// digits × 10^exponent.
struct DecimalDigits {
  std::int64_t digits = 0;
  int exponent = 0;
};
// The shortest decimal that reads back as the value, so 0.9f is 9 × 10^-1 and not 0.899999976. What is not a finite
// number is 0.
DecimalDigits ShortestDecimal(float value);
DecimalDigits ShortestDecimal(double value);

// A balance, or an amount of one, in the backend's precision: whole hundred-millionths. The wallet holds floats, and
// float arithmetic leaves its error in the digits that are shown (0.51 - 0.5 reads "0.00999999", six times 0.01
// "0.05999999"). Here a float counts as the shortest decimal that reads back as it, the arithmetic is exact, and the
// result is the float nearest to it. Past about 92 thousand million it saturates; what is not a number counts as 0.
class Amount {
 public:
  Amount() = default;
  // Implicit, so that an amount and a float mix: Amount(balance) - prize.
  Amount(float value);

  float ToFloat() const;

  friend Amount operator+(Amount a, Amount b);
  friend Amount operator-(Amount a, Amount b);
  // Rounded to the last place, halves away from zero, as the backend rounds a product.
  friend Amount operator*(Amount a, Amount b);
  Amount& operator+=(Amount other) { return *this = *this + other; }
  friend auto operator<=>(const Amount&, const Amount&) = default;

 private:
  static Amount FromUnits(__int128 units);

  std::int64_t units_ = 0;
};

}  // namespace engine
