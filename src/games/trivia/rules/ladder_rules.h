#pragma once

#include <vector>

namespace trivia {

// How the ladder replays a run at its end.
struct Replay {
  struct Light {
    float delay;
    bool isGreen;
  };

  std::vector<Light> lights;  // from the first bar up
  int settlesOn = 0;          // the last question whose points were kept
  float seconds = 0;
};

// For a run that reached question 2 or more. `isKept` says that no points were lost.
Replay PlanReplay(int question, bool isKept);

// What each flying particle carries; the last takes the rest.
std::vector<int> SplitScore(float score, int particles);

}  // namespace trivia
