#pragma once

#include <QString>

namespace sdk {

// How a call to a service ended. One that was never answered reads as a failure.
struct Outcome {
  bool isSuccess = false;
  QString error;

  static Outcome Success() { return {true, {}}; }
  static Outcome Failure(QString error) { return {false, std::move(error)}; }

  explicit operator bool() const { return isSuccess; }
};

}  // namespace sdk
