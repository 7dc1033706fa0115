/*
 * Checks what happens to pending work, such as delayed calls, tweens, routines, tasks and
 * listeners, when its owner is deleted, hidden or restarted. The fixture starts a rig, whose steps
 * and waits move time on. Probes share one diary, so a test can compare the order of their
 * lifecycle notes. Work is set up first, then the owner goes, and only then does time run far
 * enough for leftovers to show.
 */
#include <gmock/gmock.h>

#include "engine/io/http.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tests/probe.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "tests/robot/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Lifetime : public testing::Test {
 protected:
  Lifetime() { rig.Start(); }

  // Steps one frame before returning, so the probe has already noted its start when a test goes
  // on. The QPointer turns null once the probe is deleted, which tests use to see that it is gone.
  QPointer<Probe> NewProbe(const QString& name = {}, QQuickItem* parent = LayerItem(Layer::Hub)) {
    auto* probe = new Probe(&diary);
    probe->setObjectName(name);
    probe->setParent(parent);
    probe->setParentItem(parent);
    rig.Step();
    return probe;
  }

  // Declared before the rig and so destroyed after it: a probe that still writes while the rig is
  // torn down finds its diary alive.
  QStringList diary;
  robot::Rig rig;
};

Routine Fetch(Probe&, bool* hasResumed) {
  co_await http::Send({.url = "http://127.0.0.1:1/"});
  *hasResumed = true;
}

TEST_F(Lifetime, EverythingPendingDiesWithItsOwner) {
  const auto owner = NewProbe();
  Event<> event;
  int calls = 0;
  int ticks = 0;
  bool hasResumed = false;
  owner->Count(&ticks);
  Fetch(*owner, &hasResumed);
  event.Listen(owner.data(), [&] { ++calls; });
  DelayedCall(owner.data(), 0.5f, [&] { ++calls; });
  Post({owner.data(), [&] { ++calls; }});
  tween::Value(owner, 0, 1, 1, [&](float) { ++calls; });
  // This tween's target is a layer, not the owner. Only the completion callback belongs to the
  // owner and must go with it.
  tween::Fade(LayerItem(Layer::Game), 0, 0.5f).OnComplete(owner.data(), [&] { ++calls; });

  delete owner;
  // Outlasts the longest of the delays above, which is 1 second.
  rig.Wait(2);
  event.Raise();

  EXPECT_EQ(calls + ticks, 0);
  EXPECT_FALSE(hasResumed);
  EXPECT_EQ(http::PendingCount(), 0);
}

TEST_F(Lifetime, AnOwnerMayEndItselfFromItsOwnCallbackAndFinishIt) {
  const auto owner = NewProbe();
  bool hasFinished = false;
  DelayedCall(owner.data(), 0.1f, [&] {
    // Destroying is expected to be deferred: the owner is still active after both calls, and the
    // second adds no second "destroyed" to the diary.
    Destroy(owner);
    Destroy(owner);
    hasFinished = owner && owner->IsActive();
  });
  rig.Wait(0.2f);

  EXPECT_TRUE(hasFinished);
  EXPECT_FALSE(owner);
  EXPECT_THAT(diary, ElementsAre("created", "enabled", "started", "disabled", "destroyed"));
}

// self points at the handle that this very call initialises, so it may be read only after the
// first wait.
Routine StopSelf(Probe&, const Routine* self, QStringList* steps) {
  co_await NextFrame();
  self->Stop();
  *steps << "last statement";
  // The condition already holds, yet a stopped routine must not get past it.
  co_await Until([] { return true; });
  *steps << "past the wait";
}

TEST_F(Lifetime, ARoutineThatStopsItselfEndsAtItsNextWait) {
  QStringList steps;
  const Routine routine = StopSelf(*NewProbe(), &routine, &steps);
  rig.Step(3);
  EXPECT_THAT(steps, ElementsAre("last statement"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetime, HidingAParentStopsRoutinesButNotTasksOrTweens) {
  const auto parent = NewProbe("parent");
  const auto child = NewProbe("child", parent);
  int ticks = 0;
  child->Count(&ticks);
  const auto task = child->Answer(1, 7);
  tween::MoveX(child, 100, 1);
  diary.clear();

  parent->SetActive(false);
  EXPECT_EQ(rig.Await(task), 7);
  parent->SetActive(true);
  // Showing the parent again must not revive the stopped routine, so ticks stays 0 over these
  // frames.
  rig.Step(2);

  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(child->x(), 100);
  EXPECT_THAT(diary, ElementsAre("child disabled", "parent disabled", "child enabled", "parent enabled"));
}

// Adding 1 tells a default result from none: an awaited task that is gone counts as 0, which gives
// 1.
Task<int> PlusOne(Task<int> awaited) { co_return co_await awaited + 1; }

Task<int> AfterTween(Tween tween) {
  co_await tween;
  co_return 1;
}

Routine Outer(Probe& probe, int* ticks) { co_await probe.Count(ticks); }

TEST_F(Lifetime, NobodyWaitsForEverOnWhatHasGone) {
  const auto owner = NewProbe();
  const auto onTask = PlusOne(owner->Answer(100, 7));
  const auto onTween = AfterTween(tween::Fade(owner, 0, 100));
  // The temporary promise dies at the end of this statement without a value.
  const auto onPromise = PlusOne(Promise<int>().Result());
  Destroy(owner);

  EXPECT_EQ(rig.Await(onTask, 0.1f), 1);
  EXPECT_EQ(rig.Await(onTween, 0.1f), 1);
  EXPECT_EQ(rig.Await(onPromise, 0.1f), 1);
}

TEST_F(Lifetime, ANestedRoutineStopsWithItsCaller) {
  int ticks = 0;
  const Routine outer = Outer(*NewProbe(), &ticks);
  rig.Step(3);
  outer.Stop();
  rig.Step(3);
  // Three frames before the stop give three ticks, and the three after it add none.
  EXPECT_EQ(ticks, 3);
}

TEST_F(Lifetime, ARaiseCallsTheListenersThatItBeganWith) {
  Event<int> event;
  QStringList heard;
  const auto removed = NewProbe();
  const auto deleted = NewProbe();
  event.Listen(App(), [&](int round) {
    heard << "first";
    // Without this the second round would add another listener. Round 1 still reaches the removed
    // listener but not the deleted one, and the added one is first heard in round 2.
    if (round > 1) return;
    event.Listen(App(), [&] { heard << "added"; });
    event.Remove(removed);
    delete deleted;
  });
  event.Listen(removed.data(), [&] { heard << "removed"; });
  event.Listen(deleted.data(), [&] { heard << "deleted"; });

  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre("first", "removed", "first", "added"));
}

TEST_F(Lifetime, ARestartForgetsTheStateOfFacades) {
  struct Counter {
    int value = 0;
  };
  int ticks = 0;
  PerRun<Counter>().value = 5;
  NewProbe()->Count(&ticks);
  rig.Restart();
  rig.Step(2);

  EXPECT_EQ(PerRun<Counter>().value, 0);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(diary.last(), "destroyed");
}

TEST_F(Lifetime, ATemplateThatIsMissingIsReported) {
  SceneLoad load("Engine/Nowhere", LayerItem(Layer::Hub), nullptr);
  rig.Step(2);
  EXPECT_TRUE(load.HasFailed());
  EXPECT_EQ(load.Activate(), nullptr);
  EXPECT_EQ(Instantiate("Engine/Nowhere", Layer::Hub), nullptr);
  // The failed load, its Activate and the Instantiate leave two faults between them.
  EXPECT_EQ(rig.TakeFaults().size(), 2);
}

}  // namespace
}  // namespace engine
