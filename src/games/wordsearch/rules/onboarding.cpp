/*
 * Turns the number of free games played and the session number into a lesson step, and that step
 * into the booster tiers taught and offered.
 */
#include "games/wordsearch/rules/onboarding.h"

#include <algorithm>
#include <array>

namespace wordsearch {

using enum OnBoardingState;

OnBoardingState ReturnOnBoardingStep(bool isAllTutorialsDone, int playedFreeGameCount, int sessionNumber) {
  static constexpr std::array FIRST_GAME{
      Mechanic, MechanicFinished, FirstBooster, FirstBoosterFinished, ConditionalReward, ConditionalRewardFinished};
  static constexpr std::array SECOND_GAME{SecondBooster, ThirdBooster, Finished};
  // Session numbers count from 1, and those past the end stay on the last step: session 5 of the
  // second game gives Finished.
  const auto stepOf = [&](const auto& steps) { return steps[std::clamp<int>(sessionNumber, 1, steps.size()) - 1]; };
  if (isAllTutorialsDone) return Finished;
  return playedFreeGameCount == 1 ? stepOf(FIRST_GAME) : playedFreeGameCount == 2 ? stepOf(SECOND_GAME) : Finished;
}

int TaughtTier(OnBoardingState state) {
  return state == FirstBooster ? 1 : state == SecondBooster ? 2 : state == ThirdBooster ? 3 : 0;
}

// Compares by the order of the enumerators, so a new state must be inserted at its place in the
// sequence.
int HighestOfferedTier(OnBoardingState state) {
  return state <= FirstBooster ? 0 : state <= SecondBooster ? 1 : state <= ThirdBooster ? 2 : 3;
}

}  // namespace wordsearch
