/*
 * Damages the app's data folder, kills the program or ends it early, and checks that the next
 * start copes and the player loses nothing. The Damaging tests drive the app through a robot and
 * run for each kind of damage. The Used tests start the real program as a process on a temporary
 * folder, and judge it by its exit code, its log and the files it leaves. They mostly learn that
 * the hub is open from the session count in the preferences, which rises at each start that gets
 * there.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <map>

#include "app/tests/program.h"
#include "games/trivia/tests/trivia_bot.h"
#include "server/local_server.h"
#include "tests/robot/robot.h"

namespace app {
namespace {

using Files = std::map<QString, QByteArray>;  // by path within the folder

// Reads the whole folder into memory, hidden files too, so that Lay can put it back. The lock is
// left out, since it belongs to a run and not to the data, and a file that cannot be opened is
// passed over.
Files Contents(const QString& folder) {
  Files files;
  for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
    QFile file(entries.next());
    if (file.fileName().endsWith("/lock") || !file.open(QIODevice::ReadOnly)) continue;
    files[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
  }
  return files;
}

// Clears the folder first, so that nothing a former round wrote lives on beside the given files. A
// failed ASSERT_TRUE leaves only this function; the test that called it goes on.
void Lay(const QString& folder, const Files& files) {
  QDir(folder).removeRecursively();
  for (const auto& [path, bytes] : files) {
    const QString full = QDir(folder).filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
    file.write(bytes);
  }
}

// The same size and seed give the same bytes, so a failure can be repeated. At least 64 bytes come
// back, so that even an empty file turns into noise.
QByteArray Noise(qsizetype size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray noise(std::max<qsizetype>(size, 64), Qt::Uninitialized);
  for (char& byte : noise) byte = static_cast<char>(random.bounded(256));
  return noise;
}

enum class Damage { Emptied, CutShort, Noise };

// Cutting rounds down: 5 bytes leave 2, and 1 byte leaves none. The noise is seeded with the
// file's size, so files of one size get the same noise.
QByteArray Damaged(const QByteArray& bytes, Damage damage) {
  switch (damage) {
    case Damage::Emptied:
      return {};
    case Damage::CutShort:
      return bytes.left(bytes.size() / 2);
    case Damage::Noise:
      return Noise(bytes.size(), static_cast<quint32>(bytes.size()));
  }
  return bytes;
}

// The files of one subfolder are of one kind, so that its first stands for the rest.
Files OneOfEachKind(const Files& files) {
  Files chosen;
  QSet<QString> folders;
  for (const auto& [path, bytes] : files) {
    const QString folder = QFileInfo(path).path();
    // Files at the top of the folder are all taken, for each is of its own kind. The map is sorted
    // by path, so of x/a and x/b it is x/a that stands for x; a folder inside x counts as another
    // one.
    if (folder == "." || !folders.contains(folder)) chosen[path] = bytes;
    folders << folder;
  }
  return chosen;
}

// Runs each test once for each kind of damage: two tests and three kinds make six runs.
class Damaging : public testing::TestWithParam<Damage> {};

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  // Found by the position of the value, so the names must stand in the order of the values in the
  // instantiation below.
  constexpr std::array NAMES{"Emptied", "CutShort", "Noise"};
  return NAMES[info.index];
}

INSTANTIATE_TEST_SUITE_P(, Damaging, testing::Values(Damage::Emptied, Damage::CutShort, Damage::Noise), &NameOf);

TEST_P(Damaging, TheAppReachesTheHubWithAnyOneFileOfItsFolderDamaged) {
  robot::Robot robot;
  robot.StartAsVeteran();
  // So that the folder holds a game's files and a changed setting too.
  robot.OpenFreeGame(robot::GameName::tullik);
  trivia::Bot(robot).Climb(1);
  robot.Tap("Pause");
  robot.Tap("PausePanel/Music");
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();
  robot.Stop();

  // Read after the stop, when the app no longer writes to the folder.
  const Files sound = Contents(robot.DataFolder());
  // Guards against a loop that passes because there was hardly a file to damage.
  ASSERT_GE(sound.size(), 3u);
  for (const auto& [path, bytes] : OneOfEachKind(sound)) {
    // Each round starts from the sound files, so that exactly one is damaged and a failure points
    // to it.
    Files damaged = sound;
    damaged[path] = Damaged(bytes, GetParam());
    Lay(robot.DataFolder(), damaged);
    robot.Start();
    robot.WaitForHub();
    EXPECT_TRUE(robot.Sees("BottomBar")) << path.toStdString();
    robot.Stop();
  }
}

// Only the preferences hold the guest id that opens the account, and they are replaced at every change.
TEST_P(Damaging, APlayerKeepsTheAccountThroughDamagedPreferences) {
  robot::Robot robot;
  robot.Start();
  robot.WaitForHub();
  // A balance that a new account would not show, so that the comparison of wallets at the end
  // tells the old account from a fresh one.
  robot.Server().Credit(server::Currency::Zinto, 250);
  const std::string player = robot.Server().UserId();
  const server::Balances wallet = robot.Server().Wallet();
  robot.Stop();
  // A folder from before the copy, and a start that cannot sign in.
  ASSERT_TRUE(QFile::remove(robot.DataFolder() + "/preferences.kept.json"));
  // With the login held, this start gets no further than the time before sign-in. It is the only
  // one between the removal of the copy and the damage, so what saves the account must be kept by
  // then.
  robot.Server().Force("login", server::Fault::Hold());
  robot.Start();
  robot.Wait(3);
  robot.Stop();
  // Without this the last start would be held at its login as well.
  robot.Server().Release();

  QFile preferences(robot.DataFolder() + "/preferences.json");
  ASSERT_TRUE(preferences.open(QIODevice::ReadWrite));
  const QByteArray damaged = Damaged(preferences.readAll(), GetParam());
  // This also moves the position, which readAll left at the end, back to 0, so that the damaged
  // bytes begin the file.
  preferences.resize(0);
  preferences.write(damaged);
  preferences.close();

  robot.Start();
  robot.WaitForHub();
  EXPECT_EQ(robot.Server().UserId(), player);
  EXPECT_EQ(robot.Server().Wallet(), wallet);
  // The damaged file has to be set aside byte for byte, not just replaced, and the log has to name
  // it.
  QFile aside(robot.DataFolder() + "/preferences.json.damaged");
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), damaged);
  EXPECT_TRUE(robot.HasLogged("/preferences.json.damaged."));
}

// The folder of a real program that has opened the hub once and was then closed.
class Used : public testing::Test {
 protected:
  // Each test gets its own folder and its own first start, which must end by itself after the
  // signal before the test touches the files.
  void SetUp() override {
    Program program({"--data-dir", folder.path()});
    ASSERT_TRUE(program.WaitUntil([&] { return HasOpenedTheHub(); })) << program.readAllStandardError().toStdString();
    // Serves as a pause: it returns after three seconds unless the program ends sooner.
    program.waitForFinished(3000);  // for the last writes of the first start
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60'000));
    firstSaid = program.readAllStandardError();
  }

  QString Database() const { return folder.filePath("backend.sqlite"); }

  // Opens the database with a server of the test's own, so the callers first wait until the
  // program has ended.
  std::pair<std::string, server::Balances> Account() const {
    server::LocalServer backend(server::Options{.database = Database().toStdString(), .port = 0});
    return {backend.UserId(), backend.Wallet()};
  }

  // What it wrote to the log until the condition held, or for two minutes, and then as it was told to end.
  template <class Condition>
  QString Said(Condition condition) const {
    Program program({"--data-dir", folder.path()});
    QString said;
    // The condition gets the whole log so far, not just the newest piece, so a text that arrives
    // in two pieces is still found.
    const bool held = program.WaitUntil([&] { return condition(said += program.readAllStandardError()); });
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(60'000));
    said += program.readAllStandardError();
    // Checked only after the end, so that a failure shows the complete log. EXPECT is needed here,
    // since ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(held) << said.toStdString();
    return said;
  }

  // Compares with the count before the start: if 1 session was kept, the hub is open once the file
  // says 2.
  QString StartToTheHub() const {
    const int sessions = Sessions();
    return Said([&](const QString&) { return Sessions() > sessions; });
  }

  // A missing, unreadable or broken file gives an empty object, so the count reads as 0 and the
  // tests can poll while the program runs.
  engine::Json Preferences() const {
    QFile file(folder.filePath("preferences.json"));
    const auto kept = file.open(QIODevice::ReadOnly) ? engine::ParseJson(file.readAll()) : std::nullopt;
    return kept && kept->is_object() ? *kept : engine::Json::object();
  }
  // Each start that reaches the hub counts itself.
  int Sessions() const { return Preferences().value("EnteredSessionCount", 0); }

  // Searches the raw text, which is enough for the first start, where no earlier count is there to
  // compare with.
  bool HasOpenedTheHub() const {
    QFile preferences(folder.filePath("preferences.json"));
    return preferences.open(QIODevice::ReadOnly) && preferences.readAll().contains("PlatformOpened");
  }

  QTemporaryDir folder;
  QString firstSaid;
};

TEST_F(Used, ADamagedDatabaseIsNamedInOneLineAndKept) {
  QFile file(Database());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray sound = file.readAll();
  file.close();
  // Emptied is not among them: an empty database is begun afresh with a warning, as the last test
  // here shows.
  for (const Damage damage : {Damage::CutShort, Damage::Noise}) {
    const QByteArray damaged = Damaged(sound, damage);
    // WriteOnly cuts the file to nothing first, so the second damage replaces the first and does
    // not mix with it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    Program program({"--data-dir", folder.path()});
    // No signal is sent: the program has to give up by itself.
    ASSERT_TRUE(program.waitForFinished(60'000));
    const QString said = program.readAllStandardError();
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("cannot use its database"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The refused database must stay as it was, so that whatever can still be read in it is not
    // overwritten.
    EXPECT_EQ(file.readAll(), damaged) << static_cast<int>(damage);
    file.close();
  }
}

TEST_F(Used, TheProgramStartsWithTheBackendKeyOrTheFolderLockDamaged) {
  for (const char* name : {"backend.pem", "lock"}) {
    for (const Damage damage : {Damage::Emptied, Damage::Noise}) {
      QFile file(folder.filePath(name));
      // ReadWrite creates the file if it is not there, and noise then still puts 64 bytes into it.
      ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << name;
      const QByteArray damaged = Damaged(file.readAll(), damage);
      file.resize(0);
      file.write(damaged);
      file.close();

      // Taken anew in each of the four rounds, since every start that reaches the hub raises the
      // count.
      const int before = Sessions();
      Program program({"--data-dir", folder.path()});
      EXPECT_TRUE(program.WaitUntil([&] { return Sessions() > before; }))
          << name << ' ' << static_cast<int>(damage) << program.readAllStandardError().toStdString();
      program.terminate();
      ASSERT_TRUE(program.waitForFinished(60'000));
    }
  }
}

// The last one takes a fraction of a second to close.
TEST_F(Used, AStartRightAfterTheLastWasToldToEndWaitsForTheFolder) {
  const int sessions = Sessions();
  Program last({"--data-dir", folder.path()});
  ASSERT_TRUE(last.WaitUntil([&] { return Sessions() > sessions; })) << last.readAllStandardError().toStdString();
  last.terminate();
  // Started while the last one may still be closing and holding the folder, and before the test
  // waits for its end.
  Program next({"--data-dir", folder.path()});
  ASSERT_TRUE(last.waitForFinished(60'000));
  EXPECT_EQ(last.exitCode(), 0);
  // Both starts count themselves: from 1 the last one makes 2, and the next has reached the hub at
  // 3.
  EXPECT_TRUE(next.WaitUntil([&] { return Sessions() > sessions + 1; })) << next.readAllStandardError().toStdString();
  next.terminate();
  next.waitForFinished(60'000);
}

TEST_F(Used, KillingTheProgramAtAnyMomentLosesNothingItHadConfirmed) {
  const auto before = Account();
  engine::Json then = Preferences();
  ASSERT_GE(Sessions(), 1);

  // The fixed seed gives the same eight moments in every run, each from 200 to 5999 ms after the
  // start, so they fall both before and after the hub may have opened.
  QRandomGenerator random(7);
  for (int kill = 0; kill < 8; ++kill) {
    const int moment = random.bounded(200, 6000);
    {
      Program program({"--data-dir", folder.path()});
      // Used as a timer: the program is expected to be still running when it returns. The kill
      // then gives it no chance to finish a write.
      program.waitForFinished(moment);
      program.kill();
      program.waitForFinished();
    }
    const engine::Json now = Preferences();
    // Keys may be added but none may vanish, and the count may stay or rise but not fall.
    for (const auto& [key, value] : then.items()) EXPECT_TRUE(now.contains(key)) << key << " after " << moment << " ms";
    EXPECT_GE(now.value("EnteredSessionCount", 0), then.value("EnteredSessionCount", 0)) << moment << " ms";
    EXPECT_EQ(Account(), before) << moment << " ms";
    // The next round is measured against this one, so that what was gained since the beginning may
    // not be lost either.
    then = now;
  }

  const int sessions = Sessions();
  Program program({"--data-dir", folder.path()});
  EXPECT_TRUE(program.WaitUntil([&] { return Sessions() > sessions; })) << "it reaches the hub";
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(60'000));
  const QString said = program.readAllStandardError();
  // A kill must not leave a file half written, which this start would have reported as damaged.
  EXPECT_FALSE(said.contains("damaged")) << said.toStdString();
  EXPECT_EQ(Account(), before);
}

// As soon as the program holds the folder, which it opens first, and at moments of its start after that.
TEST_F(Used, ASignalToEndWhileTheProgramStartsEndsItAsCleanlyAsALaterOne) {
  const auto before = Account();
  const engine::Json then = Preferences();
  // The lock's first line is the holder's process id. One left by an earlier run does not match,
  // and an empty or unreadable line counts as 0.
  const auto holdsTheFolder = [&](const Program& program) {
    QFile lock(folder.filePath("lock"));
    return lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed().toLongLong() == program.processId();
  };
  for (const int delay : {0, 20, 50, 150, 300}) {
    Program program({"--data-dir", folder.path()});
    for (const QDeadlineTimer patience(60'000); !holdsTheFolder(program) && !patience.hasExpired();) {
      // Looks every 0.2 ms, so that with a delay of 0 the signal comes almost as soon as the
      // folder is held.
      QThread::usleep(200);
    }
    QThread::msleep(delay);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60'000));
    // A process that dies of the signal itself is reported as CrashExit, so this shows that the
    // program caught it and ended in its own way.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << delay << " ms";
    EXPECT_EQ(program.exitCode(), 0) << delay << " ms " << program.readAllStandardError().toStdString();
  }
  EXPECT_EQ(Account(), before);
  const engine::Json now = Preferences();
  for (const auto& [key, value] : then.items()) EXPECT_TRUE(now.contains(key)) << key;
  EXPECT_THAT(StartToTheHub().toStdString(), testing::Not(testing::HasSubstr("damaged")));
}

// A copy that a person made beside a file is theirs; a draft that a kill left is the app's, and its removal is said.
TEST_F(Used, AStartRemovesOnlyTheDraftsThatKillsLeftAndSaysSo) {
  const QString draft = "preferences.json.zinto-draft-QwErTy";
  // The second copy ends in six letters like the draft but lacks its middle part, so a clean-up
  // that went by the ending alone would fail here.
  for (const QString& name : {QString("preferences.json.backup"), QString("preferences.json.kLmNoP"), draft}) {
    ASSERT_TRUE(QFile::copy(folder.filePath("preferences.json"), folder.filePath(name))) << name.toStdString();
  }
  const QString said = StartToTheHub();
  EXPECT_TRUE(QFile::exists(folder.filePath("preferences.json.backup")));
  EXPECT_TRUE(QFile::exists(folder.filePath("preferences.json.kLmNoP")));
  EXPECT_FALSE(QFile::exists(folder.filePath(draft)));
  // One removal is logged for three candidates, and the next check makes sure that it names the
  // draft.
  EXPECT_EQ(said.count("Removed "), 1) << said.toStdString();
  EXPECT_THAT(said.toStdString(), testing::HasSubstr(("Removed " + draft + ", left by a write").toStdString()));
}

// The local backend stands in for a server, which keeps its data: a new database beside a signed-in player is a loss.
TEST_F(Used, ABackendDatabaseBegunAfreshBesideASignedInPlayerIsSaidInOneWarning) {
  const char* const warning = "was missing or empty, though a player has signed in here";
  EXPECT_FALSE(firstSaid.contains(warning)) << "a new player";
  EXPECT_FALSE(StartToTheHub().contains(warning)) << "the database is there";
  for (const bool isRemoved : {false, true}) {
    QFile database(Database());
    // An empty file and a missing one have to be treated alike.
    ASSERT_TRUE(isRemoved ? database.remove() : database.resize(0));
    // The new one knows no token that the app kept, and refuses its first request; without them it takes in a new
    // player.
    const int sessions = Sessions();
    const QString said =
        Said([&](const QString& log) { return log.contains("The local server refused") || Sessions() > sessions; });
    // Exactly one: the loss must be told, but not repeated within a start.
    EXPECT_EQ(said.count(warning), 1) << isRemoved << said.toStdString();
  }
}

}  // namespace
}  // namespace app
