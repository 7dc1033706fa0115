/*
 * Checks how pictures given by web address or as Base64 are loaded, kept in memory and in storage,
 * and shown on a bitmap. A local server hands out a coin 256 pixels wide and counts requests,
 * which tells a download from a kept copy. Restarting the rig empties the memory but leaves the
 * files and the server's count, so it is the way to test what was stored. Generated pictures
 * differ in width, so the width tells which one came back.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include "engine/io/storage.h"
#include "foundation/web_images/web_texture_loader.h"
#include "tests/robot/served_rig.h"

namespace foundation {
namespace {

namespace storage = engine::storage;

// Told apart by their widths.
QString Base64Png(int width) {
  QImage image(width, 1, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data().toBase64();
}

class WebImages : public testing::Test {
 protected:
  WebImages() { rig.Start(); }

  WebTexture Coin(int version = 1) const {
    return {"Nova Coin", "logos", rig.localAddress + "/pictures/logo/coin.png", version};
  }
  // A failed load gives an empty image, whose width is 0.
  int WidthOf(const WebTexture& texture) { return rig.Await(WebTextureLoader::LoadSpriteAsync(texture)).image.width(); }
  std::size_t Downloads() const { return rig.Server().Requests().size(); }

  robot::ServedRig rig;
};

TEST_F(WebImages, APictureIsFetchedAgainOnlyInALaterRunWithAHigherVersion) {
  EXPECT_EQ(WidthOf(Coin(2)), 256);
  EXPECT_TRUE(storage::Read("logos/Nova Coin").value().startsWith(R"({"ImageVersion":2,"ImageData":"iVBOR)"));
  // Memory answers within a run whatever the version: the count in the loop's first round is still
  // 1.
  EXPECT_EQ(WidthOf(Coin(3)), 256);
  // The file holds version 2, so 2 and 1 are served from it. Version 3 is downloaded once and
  // replaces the file, so the second 3 costs nothing.
  for (const auto& [version, downloads] : {std::pair{2, 1u}, {1, 1u}, {3, 2u}, {3, 2u}}) {
    rig.Restart();
    EXPECT_EQ(WidthOf(Coin(version)), 256);
    EXPECT_EQ(Downloads(), downloads) << version;
  }
}

TEST_F(WebImages, ABadAnswerIsNotKeptAndDoesNotFallBack) {
  auto* target = rig.Show<engine::Bitmap>("Bitmap {}");
  const auto expectFailure = [&](WebTexture texture) {
    // A fallback is named to show that it is not used: it stands in for missing data, not for a
    // failed load.
    texture.fallBackSprite = "Nowhere/art/unused.svg";
    EXPECT_FALSE(rig.Await(WebTextureLoader::SetAsync(target, texture)));
    EXPECT_TRUE(target->Image().isNull());
    EXPECT_TRUE(storage::List("logos").isEmpty());
  };
  const std::string png = QByteArray::fromBase64(Base64Png(1).toLatin1()).toStdString();
  // The 404 carries a good picture, so the status alone has to refuse it.
  for (const auto& fault : {server::Fault::Garble(), server::Fault::Answer(404, png), server::Fault::CutOff()}) {
    rig.Server().Force("", fault);
    expectFailure(Coin());
  }
  expectFailure({"Nova Coin", "logos", "file:///etc/hostname", 1});
  expectFailure({"Nova Coin", "logos", "not Base64!", 1, true});
  EXPECT_TRUE(rig.HasLogged("Exception while downloading image "));

  // The failures left nothing behind under this name: the same picture now loads.
  EXPECT_TRUE(rig.Await(WebTextureLoader::SetAsync(target, Coin())));
  EXPECT_EQ(target->Image().width(), 256);
}

// The window shows a canvas unit as half a pixel; the coin is 256 pixels square.
TEST_F(WebImages, APictureIsDecodedAtTheSizeItIsShownAndNeverLarger) {
  // A box of 100 by 300 units is 50 by 150 pixels: the square coin fits in it at 50, covers it at
  // 150 or is stretched to it. At 2000 units the box is 1000 pixels, but the coin stops at its own
  // 256.
  for (const auto& [item, pixels] : std::initializer_list<std::pair<const char*, QSize>>{
           {"Bitmap { width: 100; height: 100 }", {50, 50}},
           {"Bitmap { width: 100; height: 300 }", {50, 50}},
           {"Bitmap { width: 100; height: 300; aspect: Qt.KeepAspectRatioByExpanding }", {150, 150}},
           {"Bitmap { width: 100; height: 300; aspect: Qt.IgnoreAspectRatio }", {50, 150}},
           {"Bitmap { width: 100 }", {50, 50}},
           {"Bitmap { width: 2000; height: 2000 }", {256, 256}},
           {"Bitmap {}", {256, 256}}}) {
    auto* target = rig.Show<engine::Bitmap>(item);
    EXPECT_TRUE(rig.Await(WebTextureLoader::SetAsync(target, Coin())));
    EXPECT_EQ(target->Image().size(), pixels) << item;
    delete target;
  }
  EXPECT_EQ(Downloads(), 1) << "the file keeps the picture as it came, for any size";
}

TEST_F(WebImages, ARedirectIsFollowedOnlyOnTheWeb) {
  QTemporaryFile local;
  ASSERT_TRUE(local.open());
  // Nine pixels wide, so a redirect that was followed to the local file would show as 9 and not 0.
  local.write(QByteArray::fromBase64(Base64Png(9).toLatin1()));
  local.flush();

  QString location;
  QTcpServer redirector;
  ASSERT_TRUE(redirector.listen(QHostAddress::LocalHost));
  QObject::connect(&redirector, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = redirector.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&location, socket] {
      // The location is read when the request comes, so the test can change the target between two
      // loads.
      socket->write("HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
      socket->readAll();
    });
  });

  const WebTexture moved{"moved", "logos", QString("http://127.0.0.1:%1/").arg(redirector.serverPort()), 1};
  location = QUrl::fromLocalFile(local.fileName()).toString();
  EXPECT_EQ(WidthOf(moved), 0);
  location = *Coin().data;
  // The same name and version load now, so the refused redirect was kept neither in memory nor on
  // file.
  EXPECT_EQ(WidthOf(moved), 256);
}

TEST_F(WebImages, ADamagedFileIsFetchedAgain) {
  // Cut-off JSON, data that is not Base64, and Base64 that is no picture. Version 9 is above the
  // coin's 1, so the version check alone would let the last two pass.
  for (const char* text : {"{", R"({"ImageVersion":9,"ImageData":"?"})", R"({"ImageVersion":9,"ImageData":"AAAA"})"}) {
    rig.Restart();
    storage::Write("logos/Nova Coin", text);
    EXPECT_EQ(WidthOf(Coin()), 256) << text;
  }
  EXPECT_EQ(Downloads(), 3);
}

TEST_F(WebImages, EveryNameGetsAFileOfItsOwnInsideItsFolder) {
  // These names would leave the folder, open a subfolder, be empty or hold a zero character. The
  // pair a/b and a%2Fb also demands that the escape sign itself is escaped, or both would share a
  // file.
  const QStringList names{"../x", "/x", "a/b", "a%2Fb", "a\\b", "", "%", ".", "..", QString("n") + QChar(0), "Çay Evi"};
  for (int width = 1; const QString& name : names) {
    EXPECT_EQ(WidthOf({name, "icons", Base64Png(width), 1, true}), width) << qPrintable(name);
    ++width;
  }
  EXPECT_EQ(storage::List("icons").size() + 1, names.size()) << "the list leaves out the one that begins with a dot";
  EXPECT_TRUE(storage::Exists("icons/Çay Evi"));
  EXPECT_FALSE(storage::Exists("x"));
  // The same name in another folder is another picture: a shared entry would give 11, not 40.
  EXPECT_EQ(WidthOf({"Çay Evi", "logos", Base64Png(40), 1, true}), 40);
}

TEST_F(WebImages, AFailedWriteFailsTheLoadButMemoryServesTheNext) {
  // A plain file takes the folder's name, so nothing can be written under it.
  storage::Write("logos", "a file where the folder should be");
  EXPECT_EQ(WidthOf(Coin()), 0);
  EXPECT_EQ(WidthOf(Coin()), 256);
}

TEST_F(WebImages, ATargetTakesOnlyItsLatestPictureAndMayBeGone) {
  auto* target = rig.Show<engine::Bitmap>("Bitmap {}");
  const WebTexture known{"known", "icons", Base64Png(7), 1, true};
  // Puts the picture in memory, so that it can overtake the download started next.
  WidthOf(known);
  const auto slow = WebTextureLoader::SetAsync(target, Coin());
  WebTextureLoader::SetAsync(target, known);
  // Overtaken by a later call for the same target, the slow load reports false and leaves the
  // picture alone.
  EXPECT_FALSE(rig.Await(slow));
  EXPECT_EQ(target->Image().width(), 7);

  const auto orphan = WebTextureLoader::SetAsync(target, {"other", "icons", Base64Png(8), 1, true});
  // Deleted while its load is under way: the task must still end, with false.
  delete target;
  EXPECT_FALSE(rig.Await(orphan));
}

TEST_F(WebImages, WithoutDataTheFallbackShows) {
  WebTexture texture{"bank", "icons", std::nullopt, 1};
  EXPECT_EQ(rig.Await(WebTextureLoader::LoadSpriteAsync(texture)).error, "Image data is empty");
  texture.fallBackSprite = "Ui/art/token.svg";
  EXPECT_GT(WidthOf(texture), 0);
  // The fallback is shown but not stored under the texture's name, so real data can still be
  // loaded later.
  EXPECT_TRUE(storage::List("icons").isEmpty());
}

}  // namespace
}  // namespace foundation
