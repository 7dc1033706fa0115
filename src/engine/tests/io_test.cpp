#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>

#include "engine/core/device.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/storage.h"
#include "tests/robot/served_rig.h"

namespace engine {
namespace {

TEST(Storage, AKillDuringAWriteLeavesTheOldOrTheNewFile) {
  robot::Rig rig;
  rig.Start();
  const QByteArray versions[] = {QByteArray(2 << 20, 'a'), QByteArray(3 << 20, 'b')};
  ASSERT_TRUE(storage::Write("deep/file", versions[0]));

  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (bool isNew = true;; isNew = !isNew) storage::Write("deep/file", versions[isNew]);
    }
    usleep(2000 + round * 700);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const auto bytes = storage::Read("deep/file");
    ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]);
  }
  // What a kill left beside it bears the mark that a start looks for.
  for (const QString& name : storage::List("deep")) {
    if (name != "file") EXPECT_TRUE(name.startsWith("file.zinto-draft-")) << name.toStdString();
  }
  EXPECT_FALSE(QFileInfo(rig.DataFolder() + "/deep/file").permissions() & (QFile::ReadGroup | QFile::ReadOther));
  EXPECT_FALSE(storage::Write("../outside", "x"));
}

// Laid as a kill would leave them: the draft of a new version beside each file it was to replace. Copies that a
// person made of the app's files keep their owner-only mode.
TEST(Storage, AStartRemovesWhatAWriteCutShortLeftAndNothingElse) {
  robot::Rig rig;
  const QStringList kept{"preferences.json",
                         "services/ids.json",
                         "campaigns_logos/Basketo",
                         "backend.sqlite",
                         "preferences.json.backup",
                         "preferences.json.qaZxTb",
                         "orphan.json.zinto-draft-AbcdEf",
                         "preferences.json.damaged",
                         "preferences.json.zinto-draft-AbcdE",
                         "preferences.json.zinto-draft-Ab3dE6.old",
                         "campaigns_logos/Basketo.zinto-draft-Market"};
  const QStringList leftovers{"preferences.json.zinto-draft-qaZxTb", "services/ids.json.zinto-draft-Abx4Lm",
                              "campaigns_logos/Basketo.zinto-draft-oaZyzA"};
  for (const QString& path : kept + leftovers) {
    QDir().mkpath(QFileInfo(rig.DataFolder() + '/' + path).path());
    QFile file(rig.DataFolder() + '/' + path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // Only what the app wrote is readable by its owner alone; the picture's name came from elsewhere.
    const bool isOurs = !path.endsWith(".zinto-draft-Market");
    file.setPermissions(isOurs ? QFile::ReadOwner | QFile::WriteOwner
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  }
  rig.Start();
  for (const QString& path : kept) EXPECT_TRUE(storage::Exists(path)) << path.toStdString();
  for (const QString& path : leftovers) {
    EXPECT_FALSE(storage::Exists(path)) << path.toStdString();
    EXPECT_TRUE(rig.HasLogged("Removed " + path + ",")) << path.toStdString();
  }
}

TEST(Preferences, LastThroughARestartAndStartAfreshWhenDamaged) {
  robot::Rig rig;
  rig.Start();
  preferences::SetInt("int", -3);
  preferences::SetFloat("float", 2);
  preferences::SetString("text", "7");
  rig.Restart();
  EXPECT_EQ(preferences::GetInt("int"), -3);
  EXPECT_EQ(preferences::GetFloat("float"), 2);
  EXPECT_EQ(preferences::GetInt("text", 9), 9);

  storage::Write("preferences.json", "{\"int\":");
  rig.Restart();
  EXPECT_FALSE(preferences::Has("int"));
  EXPECT_TRUE(rig.HasLogged("damaged"));
}

// Cut short, random bytes, emptied.
TEST(Preferences, ADamagedFileIsSetAsideAndWhatWasKeptApartComesBack) {
  robot::Rig rig;
  rig.Start();
  preferences::SetString("id", "first");
  preferences::KeepApart("id");
  preferences::SetString("id", "second");
  preferences::SetInt("count", 3);
  const QByteArray sound = storage::Read("preferences.json").value();
  QByteArray noise(sound.size(), Qt::Uninitialized);
  for (int at = 0; at < noise.size(); ++at) noise[at] = static_cast<char>(at * 73 + 11);

  const std::pair<QByteArray, const char*> damages[] = {
      {sound.left(sound.size() / 2), "preferences.json.damaged"},
      {noise, "preferences.json.damaged-2"},
      {"", "preferences.json.damaged-3"},
  };
  for (const auto& [damaged, aside] : damages) {
    ASSERT_TRUE(storage::Write("preferences.json", damaged));
    rig.Restart();
    EXPECT_EQ(preferences::GetString("id"), "second") << aside;
    EXPECT_FALSE(preferences::Has("count")) << aside;
    EXPECT_EQ(storage::Read(aside), damaged) << aside;
    EXPECT_TRUE(rig.HasLogged(QString("/") + aside + '.'));
    // What came back is written at once, not only when something else changes.
    EXPECT_TRUE(storage::Read("preferences.json").value_or("").contains("second")) << aside;
    preferences::SetInt("count", 3);
  }

  // The copy is written before the preferences: a kill between the two leaves sound preferences one change behind.
  const QByteArray behind = storage::Read("preferences.json").value();
  preferences::SetString("id", "third");
  ASSERT_TRUE(storage::Write("preferences.json", behind));
  rig.Restart();
  EXPECT_EQ(preferences::GetString("id"), "third");

  // What is deleted stays deleted, there too.
  preferences::SetString("other", "x");
  preferences::KeepApart("other");
  preferences::Delete("id");
  ASSERT_TRUE(storage::Write("preferences.json", "{"));
  rig.Restart();
  EXPECT_FALSE(preferences::Has("id"));
  EXPECT_EQ(preferences::GetString("other"), "x");
  preferences::DeleteAll();
  ASSERT_TRUE(storage::Write("preferences.json", "{"));
  rig.Restart();
  EXPECT_FALSE(preferences::Has("other"));
}

NAMED_ENUM(Colour, None = -1, Red, Green = 5, Blue);

struct Sample {
  int count = 4;
  float amount = 0;
  Colour colour = Colour::None;
  std::optional<std::vector<QString>> names;

  void Describe(auto& field) { field("count", count)("amount", amount)("colour", colour)("names", names); }
};

TEST(Json, RecordsAreLenientAboutFormAndStrictAboutType) {
  const auto sample = FromJsonText<Sample>(R"({"count":null,"Amount":"0.1","colour":"blue","names":[],"more":1})");
  ASSERT_TRUE(sample);
  EXPECT_EQ(JsonText(ToJson(*sample)), R"({"count":4,"amount":0.1,"colour":6,"names":[]})");

  for (const QByteArray& text :
       QByteArrayList{"", "null", "[]", R"({"count":1.5})", R"({"count":1e12})", R"({"amount":1e99})",
                      R"({"colour":"pink"})", R"({"names":{}})", QByteArray(100000, '[')}) {
    EXPECT_FALSE(FromJsonText<Sample>(text)) << text.left(30).toStdString();
  }
}

TEST(Links, OnlyWebAddressesAreOpenedOrFetched) {
  robot::Rig rig;
  rig.Start();
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "-x", "http://"}) {
    EXPECT_FALSE(OpenLink(address)) << address;
    EXPECT_EQ(rig.Await(http::Send({.url = address})).status, 0) << address;
  }
  EXPECT_TRUE(OpenLink("https://shop.example/a?b=c"));
  EXPECT_THAT(rig.OpenedLinks(), testing::ElementsAre("https://shop.example/a?b=c"));
  EXPECT_EQ(http::EncodeForm({{"a b", "1+2=ü~"}, {"c", ""}}), "a+b=1%2B2%3D%C3%BC~&c=");
}

// A stepped run sends one request at a time, each after the last is answered or held, so that a seed replays. One
// that the app gave up on, which the server still holds, is not answered, and the next one must still be waited for.
TEST(Http, ARequestGivenUpWhileTheServerHoldsItStillCountsAsInFlight) {
  robot::ServedRig rig;
  rig.Start();
  const QString address = rig.localAddress + "/api/timezone/Etc/UTC/";
  rig.Server().Force("api/timezone/Etc/UTC/", server::Fault::Hold());
  EXPECT_EQ(rig.Await(http::Send({.url = address, .timeout = 1})).error, "The request timed out.");
  EXPECT_EQ(rig.Server().HeldCount(), 1);

  const auto next = http::Send({.url = address});
  rig.Step();
  EXPECT_FALSE(next.IsRunning());
  EXPECT_EQ(rig.Await(next).status, 200);
  rig.Server().Release();
  EXPECT_EQ(rig.Await(http::Send({.url = address})).status, 200);
}

}  // namespace
}  // namespace engine
