/*
 * Checks where animated values stand at given moments of the rig's clock, for QML animations as
 * well as for tweens, sequences and delayed calls. Durations and waits are chosen together, so
 * each expected value can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/scene/items.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "tests/robot/rig.h"

namespace engine {
namespace {

Task<> AfterAnimation(QObject* animation) { co_await Play(animation); }

TEST(Motion, QmlAnimationsAndTimersFollowTheSteppedClockAlsoAfterARestart) {
  robot::Rig rig;
  // The second run starts the same rig again, and QML must follow its clock just as before.
  for (int run = 0; run < 2; ++run) {
    rig.Start();
    QQuickItem* item = rig.Show(R"(Item {
      id: root
      property int ticks
      property Animation slide: NumberAnimation { target: root; property: "x"; from: 0; to: 600; duration: 10000 }
      Timer { interval: 1000; running: true; repeat: true; onTriggered: root.ticks++ }
    })");
    auto* slide = item->property("slide").value<QObject*>();
    const Task<> waiter = AfterAnimation(slide);
    // The slide covers 60 units a second, so it stands near 306. The extra tenth keeps the fifth
    // timer tick clear of the edge.
    rig.Wait(5.1f);
    EXPECT_NEAR(item->x(), 305, 3);
    EXPECT_EQ(item->property("ticks").toInt(), 5);

    StopAnimation(slide);
    // The animation had almost 5 seconds left, so only the stop can release the waiter this soon.
    rig.Await(waiter, 0.1f);
  }
}

TEST(Motion, TheLaterTweenWinsForGoodAndTheEarlierStillCompletes) {
  robot::Rig rig;
  QQuickItem* item = rig.Show("Item {}");
  bool hasCompleted = false;
  tween::Move(item, {1000, 1000}, 2).OnComplete(item, [&] { hasCompleted = true; });
  // Runs from 0.5 to 1 second, inside the 2 seconds of the first tween. That one goes on to bring
  // y to 1000 but must not take x back.
  tween::MoveX(item, -50, 0.5f).Delay(0.5f);
  rig.Wait(2);
  EXPECT_EQ(item->position(), QPointF(-50, 1000));
  EXPECT_TRUE(hasCompleted);
}

TEST(Motion, TweensEndWhereTheyShould) {
  robot::Rig rig;
  QQuickItem* item = rig.Show("Item { x: 10; y: 20 }");
  // The curve peaks halfway and returns to 0, so the scale is 3 at 0.5 seconds and 1 again at the
  // end.
  tween::Scale(item, 3, 1).Ease(Curve({{0, 0}, {0.5, 1}, {1, 0}}));
  tween::Fade(item, 0, 0.5f).Loops(2, LoopType::Yoyo);
  // Each loop starts where the last one ended: 4 times 90 gives 360.
  tween::Rotate(item, 90, 0.25f).Loops(4, LoopType::Incremental);
  tween::ShakePosition(item, 1, {.strength = 40});
  rig.Wait(0.5f);
  EXPECT_NEAR(item->scale(), 3, 0.01);

  rig.Wait(0.5f);
  EXPECT_EQ(item->scale(), 1);
  EXPECT_EQ(item->opacity(), 1);
  EXPECT_EQ(item->rotation(), 360);
  EXPECT_EQ(item->position(), QPointF(10, 20));
  EXPECT_FALSE(tween::IsTweening(item));
}

TEST(Motion, ASequenceKeepsOrderLoopsPausesAndCanKillItself) {
  robot::Rig rig;
  QQuickItem* item = rig.Show("Item {}");
  std::vector<qreal> seen;
  const Sequence sequence(item);
  sequence.Append(tween::MoveX(item, 100, 0.5f))
      .AppendCallback([&] { seen.push_back(item->x()); })
      .AppendInterval(0.25f)
      .Append(tween::MoveX(item, 30, 0.25f))
      .AppendCallback([&] {
        seen.push_back(item->x());
        // One round takes 1 second and records two values, so this ends the sequence in its second
        // round, though it loops for ever and the wait allows five.
        if (seen.size() == 4) sequence.Kill();
      })
      .Loops(Tween::FOREVER);

  sequence.Pause();
  rig.Wait(5);
  EXPECT_TRUE(seen.empty());
  sequence.Resume();
  rig.Wait(5);
  EXPECT_THAT(seen, testing::ElementsAre(100, 30, 100, 30));
}

TEST(Motion, AStoppedTimeScaleHoldsOnlyGameTime) {
  robot::Rig rig;
  rig.Start();
  QStringList calls;
  clock::SetTimeScale(0);
  DelayedCall(App(), 1, [&] { calls << "real"; });
  DelayedGameCall(App(), 0.5f, [&] { calls << "game"; });
  // Had game time run too, "game" would have come first, at 0.5 seconds.
  rig.Wait(1);
  clock::SetTimeScale(1);
  rig.Wait(0.5f);
  EXPECT_THAT(calls, testing::ElementsAre("real", "game"));
}

}  // namespace
}  // namespace engine
