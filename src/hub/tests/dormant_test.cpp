/*
 * Instantiates the settings panel, the authentication pop-up and small QML items in a bare rig and
 * checks how they react to taps and to time. Each case starts its own rig, puts the piece on
 * screen, lets some time pass and then reads links, visibility or scale.
 */
#include <gmock/gmock.h>

#include "engine/core/settings.h"
#include "engine/scene/scene.h"
#include "hub/chrome/authentication_pop_up.h"
#include "hub/chrome/platform_settings_canvas.h"
#include "tests/robot/rig.h"

// Pieces that no page opens yet: they must still work the day one does.
namespace hub {
namespace {

using testing::ElementsAre;

TEST(SettingsPanel, OpensTheSupportMailAndTheSocialLinksButOffersNoRestore) {
  robot::Rig rig;
  rig.Start();
  auto* panel = engine::Instantiate<PlatformSettingsCanvas>("Hub/PlatformSettingsCanvasView", engine::Layer::Popup);
  ASSERT_TRUE(panel);
  int restores = 0;
  panel->OnRestorePurchase.Listen(panel, [&] { ++restores; });
  rig.Wait(0.5f);
  rig.Screenshot("hub-settings");
  EXPECT_FALSE(rig.Sees("Restore"));

  for (const char* button : {"Contact", "Photos", "News", "Community"}) rig.Tap(button);
  const auto setting = [](const char* name) { return engine::Setting<QString>(name); };
  const QStringList& links = rig.OpenedLinks();
  // Asserted, since the indexing below needs the links to be there; they are kept in the order of
  // the taps.
  ASSERT_EQ(links.size(), 4);
  EXPECT_TRUE(links[0].startsWith("mailto:" + setting("/app/supportAddress"))) << links[0].toStdString();
  EXPECT_EQ(links.mid(1), QStringList({setting("/hub/instagram"), setting("/hub/twitter"), setting("/hub/discord")}));
  EXPECT_EQ(restores, 0);
}

TEST(AuthenticationPopUp, AnyOfItsThreeWaysOutClosesIt) {
  robot::Rig rig;
  rig.Start();
  auto* popUp = engine::Instantiate<AuthenticationPopUp>("Hub/AuthenticationPopUpView", engine::Layer::Popup);
  ASSERT_TRUE(popUp);
  // A point outside the pop-up's buttons, so the background itself is hit.
  const QPointF background(540, 1850);
  // The pop-up is opened anew for each way out, and must be seen before it is closed, or its
  // absence would prove nothing.
  for (const auto& close : std::vector<std::function<void()>>{[&] { rig.Tap("Ok"); }, [&] { rig.Tap("Close"); },
                                                              [&] { rig.TapAt(background); }}) {
    popUp->ActivatePopUp();
    rig.Wait(0.5f);
    ASSERT_TRUE(rig.Sees("AuthenticationPopUp"));
    close();
    EXPECT_FALSE(rig.Sees("AuthenticationPopUp"));
  }
}

TEST(OpenUrl, OpensOnlyAWebAddress) {
  robot::Rig rig;
  rig.Start();
  rig.Show(R"(
    import Zinto.Hub
    Item {
      anchors.fill: parent
      OpenUrl { objectName: "Web"; y: 200; width: 300; height: 200; urlString: "https://zinto.example/news" }
      OpenUrl { objectName: "Shell"; y: 600; width: 300; height: 200; urlString: "file:///bin/sh" }
    })");
  rig.Step(2);
  rig.Tap("Web");
  // The file address is tapped as well but must leave no trace among the opened links.
  rig.Tap("Shell");
  EXPECT_THAT(rig.OpenedLinks(), ElementsAre("https://zinto.example/news"));
  rig.TakeFaults();
}

TEST(UiElementScaler, PulsesOnlyWhileItIsShown) {
  robot::Rig rig;
  rig.Start();
  QQuickItem* scaler = rig.Show(R"(
    import Zinto.Hub
    UiElementScaler { width: 100; height: 100 })");
  // At 0.2 seconds the scale still rests at 1, and by 0.8 it lies between 1.02 and 1.1. Hiding
  // puts it back to 1 within one step.
  rig.Wait(0.2f);
  EXPECT_EQ(scaler->scale(), 1);
  rig.Wait(0.6f);
  EXPECT_GT(scaler->scale(), 1.02);
  EXPECT_LE(scaler->scale(), 1.1);
  scaler->setVisible(false);
  rig.Step();
  EXPECT_EQ(scaler->scale(), 1);
}

}  // namespace
}  // namespace hub
