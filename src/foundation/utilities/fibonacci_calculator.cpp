/*
 * Steps through the Fibonacci series in a loop and clamps the result.
 */
#include "foundation/utilities/fibonacci_calculator.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace foundation {

int FibonacciCalculator::ReturnFibonacci(int n) {
  constexpr int LARGEST = std::numeric_limits<int>::max();
  if (n < 1) {
    engine::log::Warning("The Fibonacci series starts at 1.");
    return 0;
  }

  int previous = 0;
  int current = 1;
  for (int index = 1; index < n; ++index) {
    // Subtracting keeps the test itself from overflowing: n = 46 gives 1836311903, n = 47 gives
    // LARGEST.
    if (current > LARGEST - previous) return LARGEST;
    previous = std::exchange(current, current + previous);
  }
  return current;
}

}  // namespace foundation
