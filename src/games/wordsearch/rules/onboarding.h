#pragma once

namespace wordsearch {

enum class OnBoardingState {
  None,
  Mechanic,
  MechanicFinished,
  FirstBooster,
  FirstBoosterFinished,
  ConditionalReward,
  ConditionalRewardFinished,
  SecondBooster,
  SecondBoosterFinished,
  ThirdBooster,
  ThirdBoosterFinished,
  Finished,
};

OnBoardingState ReturnOnBoardingStep(bool isAllTutorialsDone, int playedFreeGameCount, int sessionNumber);
// The tier that this step teaches, or 0.
int TaughtTier(OnBoardingState state);
// The tiers up to this one are offered, and the others locked.
int HighestOfferedTier(OnBoardingState state);

}  // namespace wordsearch
