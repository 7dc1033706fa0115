/*
 * Passes each second counted on the host to one global event; a second Initialize would double the
 * ticks.
 */
#include "foundation/time/time_counter.h"

namespace foundation {

engine::Routine TimeCounter::Count() {
  for (;;) {
    co_await Seconds(1);
    OnCounterInvoked.Raise();
  }
}

void TimeCounterProvider::Initialize(QQuickItem* host) {
  auto* counter = new TimeCounter(host);
  counter->OnCounterInvoked.Listen(counter, [] { OnCounterInvoked.Raise(); });
}

}  // namespace foundation
