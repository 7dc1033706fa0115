#pragma once

#include "engine/scene/component.h"

namespace foundation {

// Ticks once a second of game time, from a second after it has started.
class TimeCounter : public engine::Component {
 public:
  using Component::Component;

  engine::Event<> OnCounterInvoked;

 protected:
  void OnStarted() override { Count(); }

 private:
  engine::Routine Count();
};

// The app's one global tick.
class TimeCounterProvider {
 public:
  // It ticks for as long as the host is active.
  static void Initialize(QQuickItem* host);

  static inline engine::Event<> OnCounterInvoked;
};

}  // namespace foundation
