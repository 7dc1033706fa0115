#pragma once

#include <QString>
#include <vector>

#include "engine/core/event.h"

namespace app {

// What testers can do from the debug panel.
class DebugOptions {
 public:
  struct Entry {
    QString category;
    QString name;
    void (*run)();
  };

  static const std::vector<Entry>& Entries();
  // With nobody signed in it only logs.
  static void Run(const Entry& entry);

  static constexpr float MAX_TIME_SCALE = 5;
  static float TimeScale();
  // Game time and scaled tweens together; 0 freezes both.
  static void SetTimeScale(float scale);

  // With the name of the value that changed, for whatever shows it.
  static inline engine::Event<QString> OnPropertyChanged;
};

}  // namespace app
