/*
 * Starts the app through a robot against a local server and follows it from the loading screen to
 * the hub, or to the point where it is held or quits. Server faults are set before Start or
 * Restart, because the requests they are meant for go out while the app loads. A restart finds
 * what the last run stored, which is how the tests tell a first start from a later one. The
 * outcome is read from the screen, the server's list of requests, the logged events and the
 * preferences.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFile>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/io/storage.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "tests/robot/robot.h"

namespace app {
namespace {

using foundation::PlayerPrefsManager;
using robot::Robot;
using robot::Term;
using server::Fault;
using server::LocalServer;
using testing::ElementsAre;

// Counts since the last ClearRequests, or since the beginning if there was none.
std::size_t Calls(Robot& robot, const char* route) { return robot.Server().Requests(route).size(); }

TEST(Startup, TheFirstStartSignsUpAndLaterOnesFindEverythingAgain) {
  Robot robot;
  robot.Start();
  robot.Wait(1);
  robot.Screenshot("loading");
  EXPECT_TRUE(robot.Sees(Term("Loading/FirstStart")));
  robot.WaitForHub();
  robot.WaitFor("GamesPage");

  const QString id = PlayerPrefsManager::UserID();
  // The prefix has 8 characters, which leaves 36 for the rest of the id.
  EXPECT_TRUE(id.startsWith("Testing_") && id.size() == 8 + 36) << qPrintable(id);
  EXPECT_THAT(robot.Events().Names().filter("loading"), ElementsAre("pltf_first_loading_start", "pltf_loading_start"));
  for (const char* route :
       {"oauth/token", "auth/signup/", "auth/aes_key/", "player/link/adid", "player/link/firebase_id"}) {
    EXPECT_EQ(Calls(robot, route), 1u) << route;
  }
  // The file must exist, since value() throws on an empty result, and the token's field name must
  // not be readable in it.
  EXPECT_FALSE(engine::storage::Read("corvaneServerInfo.dat").value().contains("access_token"));
  const QString tokens = robot.TextOf("TopBar/Tokens");

  // Without this the counts below would include the requests of the first start.
  robot.Server().ClearRequests();
  robot.Restart();
  // One step is enough to draw the loading screen, so the first-start text is looked for before
  // the hub could replace it.
  robot.Step();
  EXPECT_FALSE(robot.Sees(Term("Loading/FirstStart")));
  robot.WaitForHub();
  EXPECT_EQ(PlayerPrefsManager::UserID(), id);
  EXPECT_EQ(robot.TextOf("TopBar/Tokens"), tokens);
  EXPECT_THAT(robot.Events().Names().filter("loading"), ElementsAre("pltf_loading_start"));
  // The counts are unsigned, so a sum of 0 means that neither request was made.
  EXPECT_EQ(Calls(robot, "oauth/token") + Calls(robot, "auth/signup/"), 0u);
  EXPECT_EQ(Calls(robot, "auth/signin/"), 1u);
  EXPECT_EQ(Calls(robot, "tournament/activeAll"), 2u);
}

TEST(Startup, TheRingWaitsAtWhatStartUpHasReachedAndRunsOutOnceTheHubIsReady) {
  Robot robot;
  // With the sign-up held, loading can get no further and the ring has to stand still at its
  // share, however long the wait.
  robot.Server().Force("auth/signup/", Fault::Hold());
  robot.Start();
  robot.Wait(8);
  EXPECT_EQ(robot.TextOf("Percent"), "%60");

  robot.Server().Release("auth/signup/");
  robot.WaitForHub();
}

TEST(Startup, AnOfferedUpdateLetsItGoOnAndAForcedOneOrFiveFailuresHoldIt) {
  Robot robot;
  // Held means that the prompt has no Close button, that a tap in the corner does not dismiss it,
  // and that the percentage is the same ten seconds later.
  const auto expectHeld = [&] {
    robot.Restart();
    robot.WaitFor(Term("Update/Forced"));
    const QString percent = robot.TextOf("Percent");
    robot.TapAt({20, 20});
    robot.Wait(10);
    EXPECT_FALSE(robot.Sees("UpdatePrompt/Close"));
    EXPECT_EQ(robot.TextOf("Percent"), percent);
  };

  robot.Server().SetVersionVerdict(server::VersionVerdict::Forced);
  expectHeld();
  robot.Screenshot("update-forced");
  robot.Tap("UpdatePrompt/Update");
  EXPECT_EQ(robot.OpenedLinks().size(), 1);

  robot.Server().SetVersionVerdict(server::VersionVerdict::Offered);
  // The verdict is only an offer, but five useless answers in a row hold the app just as a forced
  // update does.
  robot.Server().Force("version/check", Fault::Answer(200, "{}"), 5);
  expectHeld();

  // One failure fewer than above: the fifth try gets the real answer, so the app goes on to the
  // hub and the offer can be closed.
  robot.Server().Force("version/check", Fault::CutOff(), 4);
  robot.Restart();
  robot.WaitForHub();
  robot.Wait(2);
  robot.Tap("UpdatePrompt/Close");
  robot.WaitUntilGone("UpdatePrompt");
}

TEST(Startup, SpeaksTheChosenLanguageFromTheLoadingScreenOn) {
  Robot robot;
  robot.StartAsVeteran();
  robot.Tap("TopBar/Profile");
  robot.Tap("LanguageField");
  robot.Tap("LanguageOption1");
  robot.Wait(2);

  robot.Restart();
  // The language is checked while the app is still loading, so it must come from what was stored
  // and not from the hub.
  robot.WaitFor(Term("Loading/PlayTitle"));
  EXPECT_EQ(engine::terms::Current().code, "tr");
  robot.Wait(0.5f);
  robot.Screenshot("loading-tr");
  robot.WaitForHub();

  robot.Server().SetVersionVerdict(server::VersionVerdict::Offered);
  robot.Restart();
  robot.WaitFor(Term("Update/Offered"));
  robot.Wait(1);
  robot.Screenshot("update-offered-tr");
  robot.Tap("UpdatePrompt/Close");
  robot.WaitForHub();

  engine::Device::Current().isNetworkReachable = false;
  robot.WaitFor("NoConnection", 2.1f);
  robot.Wait(0.5f);
  robot.Screenshot("no-connection-tr");
  engine::Device::Current().isNetworkReachable = true;
}

TEST(Startup, EndsWhenItCannotGetATokenOrSignIn) {
  Robot robot;
  // Four garbled answers use up the tries for a token, and the app quits without asking.
  robot.Server().Force("oauth/token", Fault::Garble(), 4);
  robot.Start();
  robot.WaitUntil("the app to quit", [&] { return robot.HasQuit(); });
  EXPECT_TRUE(robot.HasLogged("ServerTokenFetch"));

  // The first start never got a token, so this one still has to sign up. A refused sign-up shows a
  // message, and the app must stay open until Ok is tapped.
  robot.Server().Force("auth/signup/", Fault::Refuse(12345));
  robot.Restart();
  robot.Wait(5);
  EXPECT_FALSE(robot.HasQuit());
  robot.Tap("Ok");
  robot.WaitUntil("the app to quit", [&] { return robot.HasQuit(); });
}

TEST(Startup, TheFirstStartGoesOnWithoutTournamentsOrQuestions) {
  Robot robot;
  for (const char* route : {"tournament/activeAll", "question"})
    robot.Server().Force(route, Fault::CutOff(), LocalServer::ALWAYS);
  robot.StartAsVeteran();
  // How many errors show up is left open, so the loop closes them until none is left. The wait
  // after a tap gives the next one time to appear.
  while (robot.Sees("ErrorPopup")) {
    robot.Wait(0.5f);
    robot.Tap("ErrorPopup/Ok");
    robot.Wait(1);
  }
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/Play");
  robot.WaitFor(Term("GameNotAvailableToOpen"));
}

TEST(Startup, ReachesTheHubWhicheverFileIsDamaged) {
  Robot robot;
  robot.StartAsVeteran();
  robot.Wait(2);
  robot.Stop();

  // The three kinds of damage are an emptied file, one cut to half its length (100 bytes become
  // 50) and one replaced by 500 random bytes.
  const std::function<QByteArray(const QByteArray&)> harms[] = {
      [](const QByteArray&) { return QByteArray(); },
      [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); },
      [](const QByteArray&) { return engine::SecureBytes(500); },
  };
  // Each round damages the whole folder at once, with the app stopped. What the app writes while
  // it recovers is the material for the next round.
  for (const auto& harm : harms) {
    for (QDirIterator files(robot.DataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      const QByteArray damaged = harm(file.readAll());
      // Emptied first, since writing fewer bytes over the old ones would leave the old end in
      // place. The file closes at the end of the pass, before the app starts again.
      file.resize(0);
      file.write(damaged);
    }
    robot.Start();
    robot.WaitForHub();
    robot.WaitFor("BottomBar");
    robot.Stop();
  }
}

TEST(Connection, WhileThereIsNoneTheAppIsCoveredAndLocked) {
  Robot robot;
  robot.StartAsVeteran();
  robot.Wait(3);
  engine::Device::Current().isNetworkReachable = false;
  robot.WaitFor("NoConnection", 2.1f);
  robot.Wait(0.5f);
  robot.Screenshot("no-connection");
  // The cover has to lock as well as hide: nothing behind it may be left to tap.
  EXPECT_TRUE(robot.Tappables().empty());

  engine::Device::Current().isNetworkReachable = true;
  // A tap that gets through shows that the cover has gone and the lock with it.
  robot.Tap("BottomBar/Tournament", 2.2f);
}

}  // namespace
}  // namespace app
