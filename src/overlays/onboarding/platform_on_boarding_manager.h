#pragma once

#include "engine/core/event.h"
#include "foundation/enums.h"

class QQuickItem;

namespace backend {
enum class TutorialStep;
}

namespace overlays {

using foundation::OnBoardingType;

// Teaches the hub one step at a time: the screen goes dark but for one control, and a page explains it. The steps
// that are done are kept with the account.
class PlatformOnBoardingManager {
 public:
  // The cut-out takes the target's size and follows it; only the target can be pressed. Ignored while a step opens.
  static void ActivateOnBoarding(OnBoardingType type, QQuickItem* target, float extraDelay = 0,
                                 engine::Callback<> onInfoActivated = {});
  static void CloseOnBoarding(bool isSetAsDone);

  // Without a type, the step that was activated last.
  static void SetOnBoardingAsDone();
  static void SetOnBoardingAsDone(OnBoardingType type);

  static backend::TutorialStep ReturnTargetTutorialStep(OnBoardingType type);
  static bool IsOnBoardingDone(OnBoardingType type);
  static bool IsOnBoardingDone(backend::TutorialStep step);
  static bool IsOnBoardingAvailable(OnBoardingType type) { return !IsOnBoardingDone(type); }

  // No step is on the screen, or else the current one is of this type.
  static bool IsOnBoardingClickAvailable();
  static bool IsOnBoardingClickAvailable(OnBoardingType type);
  // A step is opening or on the screen.
  static bool IsOnBoardingActive();

  // A step has been recorded.
  static inline engine::Event<> OnTutorialProgressUpdated;
};

}  // namespace overlays
