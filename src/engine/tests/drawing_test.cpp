#include <gtest/gtest.h>

#include <QSGTextureProvider>

#include "engine/scene/stage.h"
#include "tests/robot/rig.h"

namespace engine {
namespace {

// What past drawing left goes, and what is shown is drawn as before from what it had: nothing is made afresh.
TEST(Drawing, ReleasingGraphicsKeepsWhatIsShown) {
  robot::Rig rig;
  rig.Start();
  QQuickItem* root = rig.Show(R"(
    Rectangle {
      anchors.fill: parent
      color: "#3a2394"
      Text { x: 60; y: 60; text: "12,345 tokens"; font.pixelSize: 96; color: "#ffc53d" }
      Rectangle {
        objectName: "slab"; x: 60; y: 300; width: 600; height: 240; radius: 60; color: "#7c5cff"; layer.enabled: true
        Text { anchors.centerIn: parent; text: "Play"; font.pixelSize: 72; color: "#f4efff" }
      }
    })");
  const QImage before = rig.Draw();
  ASSERT_FALSE(before.isNull()) << "Drawing needs a display.";
  auto* slab = root->findChild<QQuickItem*>("slab");
  const QSGTexture* picture = slab->textureProvider()->texture();

  Stage::Current().ReleaseGraphics();
  const QImage after = rig.Draw();

  EXPECT_EQ(slab->textureProvider()->texture(), picture);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace engine
