/*
 * Tests parts that games are built from: the countdown, the score popups, the tutorial guide and
 * the ambience player. The countdown is tested as a plain value without a rig. The others are
 * shown on one, where BOARD lays out the popups and the guide among other controls and Part finds
 * an item by its type.
 */
#include <gtest/gtest.h>

#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "platform/play/countdown.h"
#include "platform/play/score_popups.h"
#include "platform/play/tutorial_guide.h"
#include "tests/robot/ears.h"
#include "tests/robot/rig.h"
#include "ui/controls/button.h"

namespace platform {
namespace {

constexpr char BOARD[] = R"(
  import Zinto.Platform
  import Zinto.Ui
  Item {
    anchors.fill: parent
    Backdrop {}
    EdgeAlert { opacity: 0.5 }
    GameHud { score: 2340; time: "00:09"; urgent: true }
    SlabButton { objectName: "Tile"; x: 140; y: 600; width: 240; height: 240; color: Theme.orange }
    MoneyMark { x: 700; y: 1300; size: 140 }
    ScorePopups {}
    TutorialGuideView {}
  })";

class PlayKit : public testing::Test {
 protected:
  PlayKit() {
    rig.Start();
    board = rig.Show(BOARD);
  }

  template <class T>
  T& Part() {
    // The first match is taken without a check, so T must be a type that BOARD contains.
    return *engine::FindBelow<T>(board).front();
  }

  robot::Rig rig;
  QQuickItem* board = nullptr;
};

TEST(Countdown, ReportsEachRunningOutOnceAndARevivesTimeIsWhole) {
  Countdown clock(10);
  EXPECT_FALSE(clock.Advance(0.5f));
  EXPECT_EQ(clock.WholeSeconds(), 9);

  // Takes far more than the 9.5 seconds left, yet no debt remains: Add(20) below gives the whole
  // 20. The next Advance reports the running out, and the one after it does not.
  clock.Take(600);
  EXPECT_TRUE(clock.Advance(0.1f));
  EXPECT_FALSE(clock.Advance(0.1f));

  clock.Add(20);
  EXPECT_EQ(clock.Remaining(), 20);
  EXPECT_TRUE(clock.Advance(25));
  // Counts only time that ran on the clock: 0.5 at the start and 20 of the last 25 seconds, with
  // nothing for what Take removed.
  EXPECT_EQ(clock.Elapsed(), 20.5f);
}

// Time away that is lost whole can leave the clock below zero; a revive that restarts it gives it the whole time.
TEST(Countdown, TimeLostWholeCanTakeItBelowZero) {
  const struct { float onTheClock, away, left; } cases[] = {{15, 20, -5}, {15, 15, 0}, {15, 5, 10}, {0, 3, -3}};
  for (const auto& [onTheClock, away, left] : cases) {
    Countdown clock(onTheClock);
    clock.Lose(away);
    EXPECT_EQ(clock.Remaining(), left) << onTheClock << " " << away;
    // The next frame reports the end for the rows left at -5, 0 and -3, while the row with 10
    // seconds runs on.
    EXPECT_EQ(clock.Advance(1 / 60.f), left < 1 / 60.f) << onTheClock << " " << away;
    clock.Restart(20);
    EXPECT_EQ(clock.Remaining(), 20) << onTheClock << " " << away;
    EXPECT_FALSE(clock.Advance(1)) << onTheClock << " " << away;
  }
}

TEST_F(PlayKit, PopupsStayOnTheCanvasAndGo) {
  Part<ScorePopups>().ShowPoints(1250, {1075, 1000});
  Part<ScorePopups>().ShowPoints(-5, {400, 1100});
  rig.Wait(0.4f);
  EXPECT_LE(engine::CanvasRect(rig.WaitFor("ScorePopup")).right(), engine::CANVAS_WIDTH);
  EXPECT_EQ(rig.TextOf("ScorePopup"), "+1250");
  rig.Screenshot("play_kit");

  rig.Wait(1);
  EXPECT_FALSE(rig.Sees("ScorePopup"));
  EXPECT_EQ(Part<ScorePopups>().IdleCount(), 2);

  // A faded popup is used again, without the colour of its last text.
  Part<ScorePopups>().ShowPoints(30, {400, 1100});
  rig.Wait(0.2f);
  EXPECT_EQ(Part<ScorePopups>().IdleCount(), 1);
  EXPECT_EQ(rig.TextOf("ScorePopup"), "+30");
  // Still two items after three popups, so the third has reused one. Only the visible one is
  // checked for its colour.
  EXPECT_EQ(Part<ScorePopups>().childItems().size(), 2);
  for (const QQuickItem* popup : Part<ScorePopups>().childItems()) {
    if (popup->isVisible()) EXPECT_EQ(popup->property("color").value<QColor>(), QColor("#ffc53d"));
  }
}

TEST_F(PlayKit, ALessonLetsOnlyItsTargetThroughAndAnExplanationNothing) {
  QQuickItem* tile = rig.WaitFor("Tile");
  Part<TutorialGuide>().Show({.term = "Revive/TimeInfo", .target = tile});
  rig.Wait(0.5f);
  rig.Screenshot("tutorial_step");
  EXPECT_TRUE(rig.CanTap("Tile"));
  EXPECT_FALSE(rig.CanTap("Pause"));
  // This tap misses the target, so the lesson must stay open.
  rig.TapAt({540, 1700});
  EXPECT_TRUE(rig.Sees("Bubble"));

  const auto explanation = Part<TutorialGuide>().Explain({.term = "Revive/TimeInfo", .area = {650, 1250, 240, 240}});
  rig.Wait(0.5f);
  rig.Screenshot("tutorial_explanation");
  EXPECT_TRUE(explanation.IsRunning());
  // The centre of the area, 650 + 120 and 1250 + 120. The explanation has no target to let
  // through, so a tap even here just ends it.
  rig.TapAt({770, 1370});
  rig.Await(explanation, 1);

  Part<TutorialGuide>().Show({.drag = {200, 1500, 800, 1500}, .isShaded = false});
  rig.Wait(0.8f);
  EXPECT_TRUE(rig.CanTap("Pause"));
}

TEST_F(PlayKit, AmbienceLoopsAndEndsWithItsGame) {
  robot::Ears ears(rig);
  QQuickItem* player = rig.Show("import Zinto.Platform\nGameAmbiencePlayer { ambienceSoundGroup: 'Audio/lounge' }");
  // A long wait, to show that the sound keeps going by itself.
  rig.Wait(25);
  EXPECT_TRUE(ears.Hears("Audio/lounge"));

  engine::Destroy(player);
  rig.Wait(4);
  EXPECT_EQ(ears.SourceOf("Audio/lounge"), nullptr);
}

}  // namespace
}  // namespace platform
