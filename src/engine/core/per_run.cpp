#include "engine/core/per_run.h"

#include <QObject>
#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Disposers() {
  static std::vector<void (*)()> disposers;
  return disposers;
}

struct AppOwner : QObject {};

}  // namespace

void detail::AtStop(void (*dispose)()) { Disposers().push_back(dispose); }

void detail::DisposeStates() {
  // Newest first. A destructor may bring a state back; it then goes in its turn.
  while (!Disposers().empty()) {
    const auto dispose = Disposers().back();
    Disposers().pop_back();
    dispose();
  }
}

QObject* App() { return &PerRun<AppOwner>(); }

}  // namespace engine
