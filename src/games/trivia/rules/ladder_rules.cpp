/*
 * Works out the numbers behind the end replay and the flying points, without touching the scene.
 */
#include "games/trivia/rules/ladder_rules.h"

#include <algorithm>
#include <cmath>

namespace trivia {
namespace {

constexpr int CHECKPOINTS[] = {1, 3, 6};
constexpr int LAST_QUESTION = 10;

}  // namespace

Replay PlanReplay(int question, bool isKept) {
  Replay replay{.seconds = static_cast<float>(question) * 0.1f + 0.2f};
  // A checkpoint counts once the run is past it: question 6 settles on 3, and question 7 on 6.
  for (const int checkpoint : CHECKPOINTS) {
    if (checkpoint < question) replay.settlesOn = checkpoint;
  }
  if (isKept && question == LAST_QUESTION) replay.settlesOn = question;

  for (int bar = 0; bar < question; ++bar) {
    // The delays bunch towards the end: for question 5, bars 0, 2 and 4 wait 0, about 0.25 and
    // about 0.47 s.
    const float part = static_cast<float>(bar) / static_cast<float>(question);
    replay.lights.push_back(
        {std::clamp(replay.seconds * part * (2 - part) - 0.2f, 0.0f, 1.0f), isKept || bar < replay.settlesOn});
  }
  return replay;
}

std::vector<int> SplitScore(float score, int particles) {
  const int amount = static_cast<int>(std::floor(score));
  std::vector<int> shares(particles, amount / particles);
  // For 107 points and 10 particles, nine carry 10 and the last 17.
  shares.back() += amount % particles;
  return shares;
}

}  // namespace trivia
