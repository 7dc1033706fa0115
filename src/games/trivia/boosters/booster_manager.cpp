/*
 * Brings the booster bar in and out around an answer, and runs the lesson that teaches each
 * booster. OpenTutorial plays the spotlight and waits for its press, and UnmaskButton then sends
 * the free use along the same path as an ordinary click. The flag isTutorialBooster is what makes
 * that use free in Admit and Charge.
 */
#include "games/trivia/boosters/booster_manager.h"

#include "engine/core/log.h"
#include "platform/boosters/base_booster_button.h"
#include "platform/platform_manager.h"

namespace trivia {

using foundation::BoosterTier;
using platform::BaseBoosterButton;
using platform::PlatformManager;

void BoosterManager::GameStartActivateBoosters() {
  // Noted before the fees are asked for. If DeactivateBoosters clears it in the meantime, fees
  // that come late do not bring the bar back.
  wantsOut_ = true;
  // The fees may come after the answer.
  SetUpBoosters().Then(this, [this] {
    if (wantsOut_) ActivateCheckBoosters();
  });
}

void BoosterManager::ActivateCheckBoosters() {
  for (BaseBoosterButton* button : BoosterButtons())
    lessons_.IsLocked(button->Tier()) ? button->SetButtonAsLocked() : button->RemoveLock();
  BaseBoosterManager::ActivateCheckBoosters();
  isOut = wantsOut_ = true;
}

void BoosterManager::DeactivateBoosters() {
  BaseBoosterManager::DeactivateBoosters();
  isOut = wantsOut_ = false;
}

bool BoosterManager::Admit(BoosterTier tier) {
  // The button goes off whether or not the use is then granted.
  ReturnTierBoosterButton(tier)->SetButtonAsNonUsable();
  return isTutorialBooster || IsBoosterUseAvailable(tier);
}

void BoosterManager::Charge(platform::BoosterData* data) {
  // The exchange clears the flag as it is read, so one lesson gives one free use.
  OnBoosterUsed(data, std::exchange(isTutorialBooster, false));
  // Calls the base alone, so isOut and wantsOut_ stay true.
  if (data->Tier() == BoosterTier::Tier2Booster) BaseBoosterManager::DeactivateBoosters();
}

engine::Routine BoosterManager::OpenTutorial(BoosterTier tier) {
  BaseBoosterButton* button = ReturnTierBoosterButton(tier);
  // A lesson does not wait for the fees: its use is free.
  if (!isOut) ActivateCheckBoosters();
  informationTerm = button->boosterData->boosterInformation;
  taughtButton = button;
  unmaskButton->SetInteractable(false);
  PlatformManager::SetEventSystem(false);
  Play(spotlight);
  co_await RealSeconds(0.75f);

  // From here the booster counts as taught, even if CloseTutorial stops the routine before the
  // spotlight is pressed.
  lessons_.SetDone(tier);
  button->PlayUnlock();
  co_await RealSeconds(0.55f);

  PlatformManager::SetEventSystem(true);
  button->SetButtonAsUsable();
  unmaskButton->SetInteractable(true);
  co_await engine::NextRaise(unmaskButton->OnClick);
}

void BoosterManager::UnmaskButton(BoosterTier tier) {
  taughtButton = nullptr;
  // Has to be set before the click is raised, because Admit and Charge read it. It is cleared
  // again below in case the click was ignored and Charge never ran.
  isTutorialBooster = true;
  OnBoosterClicked(ReturnTierBoosterButton(tier)->boosterData);
  isTutorialBooster = false;
  tutorial::Report(tier == BoosterTier::Tier1Booster   ? tutorial::Step::ChangeQuestionUsed
                   : tier == BoosterTier::Tier2Booster ? tutorial::Step::CorrectAnswerUsed
                                                       : tutorial::Step::FiftyFiftyUsed);
}

void BoosterManager::CloseTutorial() {
  if (!*taughtButton) return;
  engine::log::Info("<color=red>TUTORIAL CLOSED</color>");
  StopAllRoutines();
  taughtButton = nullptr;
}

}  // namespace trivia
