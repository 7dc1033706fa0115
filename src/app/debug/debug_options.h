#pragma once

#include <QString>
#include <vector>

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
  static void SetTimeScale(float scale);
};

}  // namespace app
