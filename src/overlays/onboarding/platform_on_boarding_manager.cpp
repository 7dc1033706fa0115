/*
 * Runs one onboarding step at a time from a table of rows and records finished steps with the
 * user's progress provider. ActivateOnBoarding picks the row, Open waits out the delay with the
 * app's input gate shut, and Present shows the highlight and then the info page. A step counts as
 * active through isOnBoardingPlaying while it opens, and through the canvas being active after
 * that. Hiding a step and recording it are separate: only CloseOnBoarding(true) does both.
 */
#include "overlays/onboarding/platform_on_boarding_manager.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_utility.h"
#include "overlays/onboarding/on_boarding_canvas.h"

namespace overlays {
namespace {

using backend::TutorialStep;
using engine::input::Gate;

struct OnBoardingStruct {
  OnBoardingType onBoardingType = OnBoardingType::None;
  TutorialStep tutorialStep = TutorialStep::None;
  float openDelay = 0;
  OnBoardingLook look;

  // Names the fields that are read from the asset. typeName is left out, because Present derives
  // it from the type.
  void Describe(auto& field) {
    field("onBoardingType", onBoardingType)("tutorialStep", tutorialStep)("openDelay", openDelay);
    field("infoPage", look.infoPage)("emoji", look.emoji);
    field("forceResetPosX", look.forceResetPosX)("canClosePage", look.canClosePage);
  }
};

// Shared by all the functions here; the table is loaded once, when the state is first asked for.
struct State {
  const std::vector<OnBoardingStruct> onBoardingStructs =
      engine::LoadAsset<std::vector<OnBoardingStruct>>("Overlays/data/onboarding.json");
  // Outlives its step on the screen, so that SetOnBoardingAsDone can still record it after the
  // canvas has closed.
  OnBoardingStruct current;
  bool isOnBoardingPlaying = false;  // a step is opening
  // Made by the first step that needs it and reused; should it be destroyed, this turns null and
  // the next step makes another.
  QPointer<OnBoardingCanvas> canvas;
};

State& TheState() { return engine::PerRun<State>(); }

// A type without a row gets one of the type None, which shows and records nothing.
OnBoardingStruct RowOf(OnBoardingType type) {
  const auto& table = TheState().onBoardingStructs;
  const auto found = std::ranges::find(table, type, &OnBoardingStruct::onBoardingType);
  return found == table.end() ? OnBoardingStruct{} : *found;
}

// Null while there is no client, so callers have to check it.
backend::UserTutorialProgressProvider* Provider() {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  return user ? user->UserTutorialProgressProvider : nullptr;
}

// Does nothing for None, without a provider, or when the step is already done, so repeated calls
// do not record it again.
void CompleteTutorial(TutorialStep step) {
  if (step != TutorialStep::None && Provider() && !Provider()->IsTutorialDone(step)) Provider()->DoneTutorial(step);
}

// The row's info page fades in over the highlight; a row without one shows the highlight alone.
void ActivateOnBoardingInfo(OnBoardingCanvas* canvas, const OnBoardingStruct& row,
                            const engine::Callback<>& onInfoActivated) {
  if (row.look.infoPage.isEmpty()) {
    engine::log::Info(engine::Format("On Boarding info is null! , type: {0}", engine::NameOf(row.onBoardingType)));
    return;
  }
  canvas->ShowInfo();
  onInfoActivated();
}

engine::Task<> Present(OnBoardingStruct row, QPointer<QQuickItem> target, engine::Callback<> onInfoActivated) {
  QPointer<OnBoardingCanvas>& canvas = TheState().canvas;
  if (!canvas) {
    canvas = engine::Instantiate<OnBoardingCanvas>("Overlays/OnBoardingCanvasView", engine::Layer::Onboarding,
                                                   {{"visible", false}});
  }
  if (!canvas) co_return;

  foundation::AnalyticsUtility::SendOnBoardingEvent(row.onBoardingType);
  // Changes only this coroutine's copy of the row, not the table or the current step.
  row.look.typeName = engine::NameOf(row.onBoardingType);
  co_await canvas->Highlight(row.look, target);
  // The canvas may have been destroyed during the wait, so the pointer is tested again.
  if (canvas) ActivateOnBoardingInfo(canvas, row, onInfoActivated);
}

// The parameters are taken by value, because the coroutine goes on after its caller has returned.
engine::Task<> Open(float delay, QPointer<QQuickItem> target, engine::Callback<> onInfoActivated) {
  State& state = TheState();
  // Set before the first wait, so that a second activation is already refused during the delay.
  state.isOnBoardingPlaying = true;
  engine::input::SetGate(Gate::App, false);
  if (delay > 0) co_await engine::RealSeconds(delay);
  co_await Present(state.current, target, onInfoActivated);
  state.isOnBoardingPlaying = false;
  // Present returns here even when no canvas could be made; without this line the app's input
  // would stay locked.
  engine::input::SetGate(Gate::App, true);
}

}  // namespace

// The row's delay and the extra one add up: 0.5 and 0.25 give 0.75 seconds. A call during an
// opening step is dropped, not queued. A type without a row returns before the close, so a step on
// the screen stays there.
void PlatformOnBoardingManager::ActivateOnBoarding(OnBoardingType type, QQuickItem* target, float extraDelay,
                                                   engine::Callback<> onInfoActivated) {
  State& state = TheState();
  if (state.isOnBoardingPlaying) return;
  state.current = RowOf(type);
  if (state.current.onBoardingType == OnBoardingType::None) return;
  // Hides the previous step without recording it, so it is not on the screen during the new step's
  // delay.
  CloseOnBoarding(false);
  Open(state.current.openDelay + extraDelay, target, std::move(onInfoActivated));
}

void PlatformOnBoardingManager::CloseOnBoarding(bool isSetAsDone) {
  if (TheState().canvas) TheState().canvas->SetActive(false);
  if (isSetAsDone) SetOnBoardingAsDone();
}

void PlatformOnBoardingManager::SetOnBoardingAsDone() { CompleteTutorial(TheState().current.tutorialStep); }

void PlatformOnBoardingManager::SetOnBoardingAsDone(OnBoardingType type) {
  CompleteTutorial(ReturnTargetTutorialStep(type));
}

TutorialStep PlatformOnBoardingManager::ReturnTargetTutorialStep(OnBoardingType type) {
  return RowOf(type).tutorialStep;
}

bool PlatformOnBoardingManager::IsOnBoardingDone(OnBoardingType type) {
  return IsOnBoardingDone(ReturnTargetTutorialStep(type));
}

// Without a provider no step counts as done, so IsOnBoardingAvailable then gives true.
bool PlatformOnBoardingManager::IsOnBoardingDone(TutorialStep step) {
  return Provider() && Provider()->IsTutorialDone(step);
}

// Looks only at the canvas, so it is still true during a step's opening delay; IsOnBoardingActive
// covers that time as well.
bool PlatformOnBoardingManager::IsOnBoardingClickAvailable() {
  return !TheState().canvas || !TheState().canvas->IsActive();
}

bool PlatformOnBoardingManager::IsOnBoardingClickAvailable(OnBoardingType type) {
  return type == TheState().current.onBoardingType || IsOnBoardingClickAvailable();
}

bool PlatformOnBoardingManager::IsOnBoardingActive() {
  return TheState().isOnBoardingPlaying || !IsOnBoardingClickAvailable();
}

}  // namespace overlays
