#pragma once

#include <algorithm>
#include <functional>

#include "tests/robot/robot.h"

namespace trade {

// Plays from what the screen shows: it holds coins while the lowest headline is good, and dollars while it is bad.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  // To the reckoning at the end of the round.
  void FollowTheNews(const std::function<void()>& atEachGlance = {}) {
    robot_.Tap("Share100");
    while (!robot_.Sees("Reckoning")) {
      robot_.Wait(0.6f);
      if (atEachGlance) atEachGlance();
      const auto moods = robot_.FindAll("Headline/Mood");
      const auto latest =
          std::ranges::max_element(moods, {}, [this](QQuickItem* mood) { return robot_.CentreOf(mood).y(); });
      if (latest == moods.end()) continue;
      const QString mood = robot_.TextOf(*latest);
      const char* button = mood == "📈" || mood == "🚀" ? "Buy" : "Sell";
      if (robot_.CanTap(button)) robot_.TapAt(robot_.CentreOf(button));
    }
  }

 private:
  robot::Robot& robot_;
};

}  // namespace trade
