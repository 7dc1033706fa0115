/*
 * Drives the input system through the test rig, with taps, presses, keys and typed text at a scene
 * written in QML. The tests cover which item a tap reaches, how the gates lock input, and that a
 * touch which has begun also ends.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/scene/items.h"
#include "tests/robot/rig.h"

namespace engine::input {
namespace {

using Phase = Touch::Phase;

// Each key adds its own name, so the string shows which were tapped and in what order. The cover
// is declared last and therefore lies above both keys once visible.
constexpr const char* BUTTONS = R"(Item {
  id: root
  property string taps
  component Key: MouseArea { width: 300; height: 300; onClicked: root.taps += objectName }
  Key { objectName: "a" }
  Item { objectName: "holder"; x: 500; width: 300; height: 300; Key { objectName: "b" } }
  MouseArea { objectName: "cover"; width: 1080; height: 1920; visible: false }
})";

TEST(Input, WhatIsCoveredLockedOrAtScaleZeroTakesNoTap) {
  robot::Rig rig;
  QQuickItem* root = rig.Show(BUTTONS);
  auto* holder = root->findChild<QQuickItem*>("holder");
  auto* cover = root->findChild<QQuickItem*>("cover");
  // The second point is the centre of the holder, 500 + 150 across. Items scale about their centre
  // by default, so the point stays on the holder even at scale 0.
  const auto tapBoth = [&] {
    root->setProperty("taps", "");
    rig.TapAt({100, 100});
    rig.TapAt({650, 150});
    return root->property("taps").toString();
  };

  holder->setScale(0);
  EXPECT_EQ(tapBoth(), "a");
  holder->setScale(1);
  // Zero on one axis alone must be enough to refuse the tap.
  AxisScale::Of(holder).SetY(0);
  EXPECT_EQ(tapBoth(), "a");
  AxisScale::Of(holder).SetY(1);
  EXPECT_EQ(tapBoth(), "ab");

  cover->setVisible(true);
  EXPECT_EQ(tapBoth(), "");
  EXPECT_FALSE(rig.CanTap("a"));
  cover->setVisible(false);

  // Closing a gate twice does not add up: App is opened once below, and after that only Connection
  // holds the taps back.
  SetGate(Gate::App, false);
  SetGate(Gate::App, false);
  SetGate(Gate::Connection, false);
  SetGate(Gate::App, true);
  EXPECT_EQ(tapBoth(), "");
  // The sheet layer lies above the gates, so the same items take taps there while Connection is
  // still closed.
  root->setParentItem(LayerItem(Layer::Sheet));
  EXPECT_EQ(tapBoth(), "ab");
  root->setParentItem(LayerItem(Layer::Hub));
  SetGate(Gate::Connection, true);
  EXPECT_EQ(tapBoth(), "ab");
}

TEST(Input, ATouchThatBeganAlwaysEnds) {
  robot::Rig rig;
  rig.Start();
  std::vector<Phase> phases;
  OnTouch.Listen(App(), [&](Touch touch) { phases.push_back(touch.phase); });

  rig.Press({10, 10});
  // The gate closes while the finger is down. The end must still be reported, and the tap after it
  // must add nothing.
  SetGate(Gate::App, false);
  rig.Release();
  rig.TapAt({10, 10});
  EXPECT_THAT(phases, testing::ElementsAre(Phase::Began, Phase::Ended));

  SetGate(Gate::App, true);
  SetMultiTouch(true);
  // With multi-touch on, the two arrow keys act as two held touches, the left one further left.
  rig.KeyDown(Qt::Key_Left);
  rig.KeyDown(Qt::Key_Right);
  ASSERT_EQ(HeldTouches().size(), 2u);
  EXPECT_LT(HeldTouches()[0].position.x(), HeldTouches()[1].position.x());
  // The keys were never released, so it is minimising that must end their touches.
  rig.Minimise(1);
  EXPECT_TRUE(HeldTouches().empty());
}

TEST(Input, TheRigScrollsToWhatItTapsAndTypesIntoIt) {
  robot::Rig rig;
  rig.Show(R"(Flickable {
    width: 1080; height: 900; contentHeight: 5000; clip: true
    TextInput { objectName: "field"; y: 3000; width: 500; height: 100 }
  })");
  // The field lies at 3000 in a view 900 high, so the tap has to scroll first. It must also give
  // the field focus, as the typing names no target.
  rig.Tap("field");
  // The text mixes letters outside ASCII with an emoji that takes two UTF-16 units.
  rig.Type("Işık 🦊");
  EXPECT_EQ(rig.TextOf("field"), "Işık 🦊");
  EXPECT_THROW(rig.Tap("nothing", 0.1f), robot::Failure);
}

}  // namespace
}  // namespace engine::input
