#pragma once

#include <utility>

class QObject;

namespace engine {

namespace detail {
void AtStop(void (*dispose)());
void DisposeStates();
}  // namespace detail

// The one T of this run of the app: made at first use, destroyed when the Runtime stops. Static facades keep their
// state here, so that a restart in the same process begins afresh.
template <class T>
T& PerRun() {
  static T* state = nullptr;
  if (!state) {
    state = new T;
    detail::AtStop([] { delete std::exchange(state, nullptr); });
  }
  return *state;
}

// The owner of whatever should live as long as the run.
QObject* App();

}  // namespace engine
