/*
 * Runs the program as a separate process and judges it from outside: by its window, the files in
 * its data folder, its exit code and its error output. One test follows a good run from the first
 * drawing to a clean end, the other goes through starts that must be refused.
 */
#include "app/tests/program.h"

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "tests/robot/rig.h"

namespace app {
namespace {

using testing::HasSubstr;

// A refusal is a normal exit with a nonzero code and exactly one line of error text. The ASSERT
// leaves this helper alone, so the calling test goes on with its next case.
void ExpectRefusal(Program&& program, const char* reason) {
  ASSERT_TRUE(program.waitForFinished(60'000)) << reason;
  const QByteArray said = program.readAllStandardError();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
  EXPECT_THAT(said.toStdString(), HasSubstr(reason));
}

// Compares a pixel near the top left with one near the bottom left, so a picture in one flat
// colour counts as not drawn yet.
bool HasDrawn(const QImage& picture) {
  return !picture.isNull() && picture.pixel(2, 2) != picture.pixel(2, picture.height() - 3);
}

// The preferences remember it.
bool HasOpenedTheHub(const QString& folder) {
  // A file that cannot be opened is passed over; the caller polls, so it gets another chance.
  for (QDirIterator files(folder, {"preferences*"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains("PlatformOpened")) return true;
  }
  return false;
}

TEST(Program, DrawsItsWindowKeepsItsFolderAndClosesCleanly) {
  const QTemporaryDir folder;
  Program program({"--data-dir", folder.path()});
  ASSERT_TRUE(program.WaitUntil([&] { return HasDrawn(program.Look()); }))
      << program.readAllStandardError().toStdString();

  EXPECT_TRUE(program.WaitUntil([&] { return HasOpenedTheHub(folder.path()); }));

  // The first program must still be running here, because it is what makes the second one refuse
  // the same folder.
  ExpectRefusal(Program({"--data-dir", folder.path()}), "Another Zinto");

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(60'000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const QTemporaryDir folder;
  QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) noDisplay.remove(name);

  ExpectRefusal(Program({"--colour"}), "colour");
  ExpectRefusal(Program({"--settings", folder.filePath("absent.json")}), "absent.json");
  // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
  // with.
  ExpectRefusal(Program({"--data-dir", "/dev/null/zinto"}), "Cannot write");
  ExpectRefusal(Program({"--data-dir", folder.path()}, noDisplay), "no display");

  Program version({"--version"}, noDisplay);
  ASSERT_TRUE(version.waitForFinished(60'000));
  EXPECT_THAT(version.readAllStandardOutput().toStdString(), testing::StartsWith("zinto "));
}

}  // namespace
}  // namespace app
