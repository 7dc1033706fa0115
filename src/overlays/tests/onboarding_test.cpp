/*
 * Drives the onboarding steps over a small hub page and checks what can be pressed, when a step
 * counts as done, and that a step can be left. The rig signs in against a test backend and shows
 * two buttons, Tab and Row, as targets. A last test uses the same rig to see a backend failure
 * bring up a popup.
 */
#include <gmock/gmock.h>

#include "backend/tests/api_rig.h"
#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/overlays.h"

namespace overlays {
namespace {

using enum OnBoardingType;
using OnBoarding = PlatformOnBoardingManager;

struct HubRig : backend::ApiRig {
  HubRig() {
    Install();
    SignIn();
    Show(R"(import Zinto.Ui
      Backdrop {
        SlabButton { objectName: "Tab"; x: 660; y: 1730; width: 200; icon: "star" }
        SlabButton { objectName: "Row"; x: 60; y: 400; width: 960; text: "Task" }
      })");
  }
};

bool IsInputOn() { return engine::input::IsOpen(engine::input::Gate::App); }

TEST(OnBoarding, OpensAfterItsDelayAndLeavesOnlyItsTargetToPress) {
  HubRig rig;
  int infos = 0;
  OnBoarding::ActivateOnBoarding(WalletIcon, rig.Find("Tab"), 0.35f, {engine::App(), [&] { ++infos; }});
  // Asked for while the wallet step still waits out its 0.35 s. The wallet step must win, as the
  // checks by type below show.
  OnBoarding::ActivateOnBoarding(JackpotDraw, rig.Find("Row"));
  rig.Wait(0.8f);
  EXPECT_TRUE(OnBoarding::IsOnBoardingActive());
  EXPECT_TRUE(OnBoarding::IsOnBoardingClickAvailable());
  rig.Wait(0.2f);
  // After 1 s the step has shut the app's input; the tap further down comes at 1.9 s, when it has
  // settled.
  EXPECT_FALSE(IsInputOn());
  rig.Wait(0.9f);
  rig.Screenshot("onboarding-wallet");

  // A tap beside the target: the step's text has to stay.
  rig.TapAt({100, 100});
  EXPECT_EQ(infos, 1);
  EXPECT_TRUE(rig.Sees(robot::Term("OnBoarding/WalletText")));
  EXPECT_TRUE(rig.CanTap("Tab"));
  EXPECT_FALSE(rig.CanTap("Row"));
  EXPECT_TRUE(OnBoarding::IsOnBoardingClickAvailable(WalletIcon));
  EXPECT_FALSE(OnBoarding::IsOnBoardingClickAvailable(JackpotDraw));

  OnBoarding::OnTutorialProgressUpdated.Listen(engine::App(), rig.Noting("recorded"));
  // Closing and marking as done both run, yet the diary must hold a single note.
  OnBoarding::CloseOnBoarding(true);
  rig.Step(5);
  OnBoarding::SetOnBoardingAsDone();
  rig.Step(5);
  EXPECT_EQ(rig.TakeDiary(), "recorded");
  EXPECT_TRUE(OnBoarding::IsOnBoardingDone(WalletIcon));
  EXPECT_TRUE(rig.CanTap("Row"));
}

TEST(OnBoarding, NoStepIsADeadEnd) {
  HubRig rig;
  engine::terms::SetLanguage("Turkish");
  // A step left by a tap is closed but not recorded, so it must still be available afterwards,
  // with the input open again.
  const auto expectATapClosesIt = [&](OnBoardingType type) {
    rig.TapAt(rig.CentreOf("Tab"));
    EXPECT_FALSE(OnBoarding::IsOnBoardingActive());
    rig.Step(5);
    EXPECT_TRUE(OnBoarding::IsOnBoardingAvailable(type));
    EXPECT_TRUE(IsInputOn());
  };
  const auto open = [&](OnBoardingType type, QQuickItem* target) {
    OnBoarding::ActivateOnBoarding(type, target);
    rig.Wait(1.5f);
    rig.Screenshot("onboarding-" + engine::NameOf(type));
  };

  open(FirstGameCard, rig.Find("Tab"));
  // For this kind the step is already gone after 1.5 s, with no tap.
  EXPECT_FALSE(OnBoarding::IsOnBoardingActive());
  open(TournamentsPage, rig.Find("Tab"));
  expectATapClosesIt(TournamentsPage);
  open(JackpotDraw, nullptr);
  expectATapClosesIt(JackpotDraw);

  QQuickItem* row = rig.Find("Row");
  open(JackpotTasks, row);
  // Opened on top of JackpotTasks, which nobody closed. Then its target is deleted, and a tap must
  // still free the user.
  open(JackpotTaskClaim, row);
  delete row;
  rig.Step();
  expectATapClosesIt(JackpotTaskClaim);
}

TEST(BackendPopups, ShowFromTheStart) {
  HubRig rig;
  // The refused wallet call alone has to raise the popup: nothing here asks the popup manager for
  // one.
  rig.Server().Force("wallet/", server::Fault::Refuse(503));
  backend::Api::GetUserWallet();
  rig.WaitFor("MaintenancePopup");
}

}  // namespace
}  // namespace overlays
