/*
 * Checks the widgets as a user meets them, by building small QML scenes in a robot rig and then
 * tapping, typing or measuring. The first tests count clicks and events, the middle ones look at
 * the tutorial's hole and hand and at the layout of a pill, and the last draws a page full of
 * widgets for screenshots.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "tests/robot/rig.h"
#include "ui/controls/button.h"
#include "ui/controls/text_field.h"

namespace ui {
namespace {

using engine::input::Gate;
using testing::ElementsAre;

TEST(Button, ClicksOnlyWhenPressAndReleaseBothReachIt) {
  robot::Rig rig;
  auto* button = rig.Show<Button>("import Zinto.Ui\nSlabButton { text: 'Go' }");
  int clicks = 0;
  button->OnClick.Listen(button, [&] { ++clicks; });
  const QPointF centre = rig.CentreOf(button);

  // None of the tries up to the count may click. In this one the press lands but the release is
  // elsewhere.
  rig.Drag(centre, {900, 900});
  rig.Press(centre);
  // Now the release comes while the gate is shut, so it does not reach the button. The gate opens
  // again before the next try, or that one would prove nothing.
  engine::input::SetGate(Gate::App, false);
  rig.Release();
  engine::input::SetGate(Gate::App, true);
  rig.Press(centre);
  // Minimising in mid-press has to drop the pressed state, since no release follows.
  rig.Minimise(1);
  EXPECT_FALSE(*button->pressed);
  button->SetInteractable(false);
  rig.TapAt(centre);
  button->SetInteractable(true);
  // At scale zero the button has no area left to hit.
  button->setScale(0);
  rig.TapAt(centre);
  EXPECT_EQ(clicks, 0);

  // The same button must click once it is back to size, which shows that the count of zero was not
  // due to a button that never works.
  button->setScale(1);
  rig.Tap(robot::Text("Go"));
  EXPECT_EQ(clicks, 1);
}

TEST(TextField, ATapOnAButtonEndsTheEditFirstAndOnlyTheUserRaisesEvents) {
  robot::Rig rig;
  QQuickItem* root = rig.Show("import Zinto.Ui\nItem { TextField {} SlabButton { y: 300 } }");
  auto* field = root->findChild<TextField*>();
  auto* button = root->findChild<Button*>();
  QStringList events;
  field->OnSelect.Listen(root, [&] { events << "select"; });
  field->OnValueChanged.Listen(root, [&](const QString& text) { events << text; });
  field->OnEndEdit.Listen(root, [&] {
    events << "end";
    // Shutting the gate here makes the order visible: when the edit ends at the press, the release
    // no longer reaches the button and no click is listed.
    engine::input::SetGate(Gate::App, false);
  });
  button->OnClick.Listen(root, [&] { events << "click"; });

  // Set by code before the first tap, so it must not appear among the events.
  field->SetText("<b>");
  rig.Tap(field);
  // Leaving by code is silent too, which is why two selects follow each other with no end between
  // them.
  field->LeaveEdit();
  rig.Tap(field);
  // Typed after the existing text; the event carries the whole text, not just the new letter.
  rig.Type("ş");
  rig.Tap(button);
  EXPECT_THAT(events, ElementsAre("select", "select", "<b>ş", "end"));
}

TEST(CutOut, LetsOnlyItsTargetBeTapped) {
  robot::Rig rig;
  rig.Show(R"(import Zinto.Ui
    Item {
      anchors.fill: parent
      SlabButton { id: wanted; objectName: "wanted"; x: 100; y: 300 }
      SlabButton { objectName: "other"; x: 100; y: 600 }
      CutOut { target: wanted }
    })");
  EXPECT_TRUE(rig.CanTap("wanted"));
  EXPECT_FALSE(rig.CanTap("other"));
}

// The hand points from the left at a target by the right edge, and stays on the screen either way.
TEST(CutOut, ItsHandStaysOnTheScreen) {
  robot::Rig rig;
  // The target spans 60 to 180, then 900 to 1020, so the hand is tried near either edge.
  for (const int x : {60, 900}) {
    SCOPED_TRACE(x);
    QQuickItem* root = rig.Show(QString(R"(import Zinto.Ui
      Item {
        anchors.fill: parent
        SlabButton { id: wanted; x: %1; y: 300; width: 120 }
        CutOut { target: wanted; showsHand: true }
      })")
                                    .arg(x)
                                    .toUtf8());
    // One frame lets the cut-out follow its target before the hand is measured.
    rig.Step();
    for (const QQuickItem* picture : rig.FindAll("Hand/Picture")) {
      // Measured in scene coordinates, so that any turning or scaling of the hand counts.
      const QRectF drawn = picture->mapRectToScene(picture->boundingRect());
      const QRectF screen = root->mapRectToScene(root->boundingRect());
      EXPECT_GE(drawn.left(), screen.left());
      EXPECT_LE(drawn.right(), screen.right());
    }
    // Without this the loop above would pass with no hand at all. It also shows that the hand of
    // the round before is gone.
    EXPECT_EQ(rig.FindAll("Hand/Picture").size(), 1u);
    // deleteLater takes effect only when events are processed, hence the step before the next
    // scene.
    root->deleteLater();
    rig.Step();
  }
}

// A balance of many digits in a narrow pill keeps clear of its icon.
TEST(BalancePill, KeepsALongAmountClearOfItsIcon) {
  robot::Rig rig;
  QQuickItem* pill = rig.Show(R"(import Zinto.Ui
    BalancePill { width: 210; height: 88; currency: "money"; text: "$0.7825" })");
  rig.Step();
  const auto* icon = pill->property("icon").value<QQuickItem*>();
  const auto* label = pill->property("label").value<QQuickItem*>();
  // The text is centred in its label, so it starts half the spare width in: 100 wide in a label of
  // 120, it begins at 10.
  const qreal textLeft = label->x() + (label->width() - label->property("contentWidth").toReal()) / 2;
  EXPECT_GE(textLeft - (icon->x() + icon->width()), 12);
  // Text wider than its label would spill over both ends.
  EXPECT_LE(label->property("contentWidth").toReal(), label->width());
}

TEST(Widgets, AllDrawWithoutAWarning) {
  robot::Rig rig;
  QQuickItem* root = rig.Show(R"(import QtQuick.Layouts
    import Zinto.Ui
    Backdrop {
      function celebrate() { confetti.play(); burst.play() }
      Flow {
        anchors.fill: parent; anchors.margins: 40; spacing: 30
        BalancePill { text: "1250" } BalancePill { currency: "money"; text: "$3.42" }
        BalancePill { currency: "skipads"; text: "4" } CurrencyIcon { currency: "ticket" }
        SlabButton { id: play; text: "Play again"; Shine {} } SlabButton { text: "Çok uzun bir düğme yazısı"; icon: "video"; color: Theme.muted }
        SlabButton { text: "Locked"; interactable: false } IconButton { icon: "pause" } Toggle {} Spinner {}
        TextField { icon: "search"; Component.onCompleted: input.text = "Işık ĞÜŞ" } Ball { text: "38" }
        ProgressBar { value: 0.6 } Badge { text: "NEW" } Amount { text: "200" }
        Panel { width: 1000; height: 150; Label { anchors.centerIn: parent; text: "TITLE 0123 ĞİŞ"; size: 80 } }
        Repeater {
          model: ("back bolt check clock close copy down edit forward gift heart heart-filled help home info lock music pause " +
                  "play plus refresh search settings share sound star swords trophy up vibrate video warning").split(" ")
          Icon { required property string modelData; name: modelData }
        }
        Bubble { width: 1000; text: "Finish tasks, draw a ball, win money"; tailEdge: Qt.BottomEdge }
        Rays { size: 300; Burst { id: burst; anchors.centerIn: parent } } Glow { size: 300 } Emoji { text: "🦊"; size: 160 }
      }
      Confetti { id: confetti }
      CutOut { objectName: "tutorial"; visible: false; target: play; showsHand: true }
      PopupFrame {
        objectName: "popup"; visible: false; title: "Well played"; emoji: "🏆"; closable: true
        BodyText { Layout.fillWidth: true; text: "A sentence that is long enough to need a second line." }
        SlabButton { Layout.fillWidth: true; text: "OK" }
      }
    })");
  rig.Step();
  // Confetti and burst are started by this call, and the wait gives them time to get going before
  // the picture.
  QMetaObject::invokeMethod(root, "celebrate");
  rig.Wait(0.4f);
  rig.Screenshot("widgets");
  for (const char* name : {"tutorial", "popup"}) {
    // Both start hidden, so that they do not cover the widgets in the first picture, and each is
    // hidden again before the next is shown.
    auto* item = root->findChild<QQuickItem*>(name);
    item->setVisible(true);
    rig.Wait(0.5f);
    rig.Screenshot(QString("widgets-") + name);
    item->setVisible(false);
  }
}

}  // namespace
}  // namespace ui
