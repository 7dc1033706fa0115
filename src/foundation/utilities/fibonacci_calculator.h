#pragma once

namespace foundation {

class FibonacciCalculator {
 public:
  // 1, 1, 2, 3, 5... from n = 1. Below that it is 0, and it stays at the largest int rather than overflow.
  static int ReturnFibonacci(int n);
};

}  // namespace foundation
