/*
 * Plays rounds of the cube game from the outside, with the robot's taps, drags and minimising, and
 * checks what is drawn, the wallet, the stored preferences and the reported events. The fixture
 * opens a game and closes its start panel; then the bot or fixed gestures play. Gestures use the
 * bot's scale, x 540 for the middle and 330 pixels to a table unit. The waits let a throw or an
 * animation finish before the next check, so shortening one can change what a check sees.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/cube/tests/cube_bot.h"

namespace cube {
namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_k2048_end";
constexpr double MERGY_FEE = 20;
constexpr double CLEANER_FEE = 50;
// Money for one unit of the reported quantity: 1.6 units add 0.0016.
constexpr double REWARD_AMOUNT = 0.001;

class CubeJourney : public testing::Test {
 protected:
  void Open(int playsBefore) {
    robot.StartAsVeteran(playsBefore);
    robot.OpenFreeGame(GameName::k2048);
    Begin();
  }

  // The start panel holds the table until it is closed, so a test can throw after this and not
  // before.
  void Begin() {
    robot.Wait(1);
    robot.Screenshot("cube-start");
    robot.Tap("Cube/Start/Close");
    robot.Wait(0.6f);
  }

  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  int Score() { return robot.Find("Cube")->property("score").toInt(); }
  bool IsLocked(const char* button) { return robot.Find(button)->property("isLocked").toBool(); }
  // Unlike the bot's own Looks, this needs the scene to exist, so call it during a round.
  std::vector<CubeLook*> Looks() { return qobject_cast<TableScene*>(robot.Find("Cube/Table"))->Looks(); }

  robot::Robot robot;
  Bot bot{robot};
};

// Follows the teaching in its order: the onboarding panel, the money panel, some free play, then
// the mergy lesson. The second game shows that the lessons were stored, as no onboarding comes and
// the third booster is open.
TEST_F(CubeJourney, TheFirstPlayTeachesTheThrowTheMoneyAndAFreeBooster) {
  Open(0);
  engine::terms::SetLanguage("Turkish");
  const double tokens = Tokens();
  QStringList lying;
  for (const CubeLook* look : Looks()) {
    if (!(*look->face).isEmpty() && !*look->isWaiting) lying << look->face;
  }
  // The looks come in the order of the pool, so this checks the order the cubes were placed in as
  // well as their numbers.
  EXPECT_EQ(lying, QStringList({"4", "2", "8"}));
  // Checked with ASSERT because the next line dereferences the pointer.
  ASSERT_TRUE(bot.Waiting());
  EXPECT_EQ(*bot.Waiting()->face, "2");
  robot.Screenshot("cube-onboarding");
  robot.Tap("Onboarding/Close");
  robot.WaitFor("MoneyPanel");
  robot.Wait(0.5f);
  robot.Screenshot("cube-money-panel");
  robot.Tap("MoneyPanel/Close");
  robot.Wait(1);
  // The panels stop the table, so the clock has not moved yet.
  EXPECT_TRUE(robot.Sees(robot::Text("02:30")));
  robot.TapAt({540, 1300});
  robot.Wait(0.5f);
  // The waiting 2 goes down the middle onto the lying 2, and the 4 they make scores 4.
  EXPECT_EQ(Score(), 4);
  robot.Wait(2);
  ASSERT_TRUE(bot.Waiting());
  EXPECT_TRUE(QStringList({"2", "4", "8"}).contains(*bot.Waiting()->face));
  // The bar has come, locked.
  EXPECT_TRUE(robot.Sees("Booster1"));
  EXPECT_TRUE(IsLocked("Booster1"));
  EXPECT_NE(robot.Find("Cube")->property("time").toString(), "02:30");

  // Throwing blindly down one lane brings the pile to the lesson's border soonest.
  for (int turn = 0; turn < 60 && !robot.Sees("Lesson"); ++turn) {
    // A tap without motion is still a throw, along the current aim.
    robot.TapAt({540, 1300});
    robot.Wait(1.2f);
  }
  robot.Wait(2);
  robot.Screenshot("cube-lesson");
  robot.Tap("Booster1");
  robot.Wait(1.5f);
  ASSERT_TRUE(bot.Waiting());
  EXPECT_EQ(*bot.Waiting()->face, "mergy");
  bot.Throw();
  // The cube of a lesson is free, so the wallet is as it was at the start.
  EXPECT_EQ(Tokens(), tokens);

  robot.Tap("Cube/Pause");
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();
  robot.OpenFreeGame(GameName::k2048);
  Begin();
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("Onboarding"));
  bot.Throw();
  robot.Wait(2);
  EXPECT_FALSE(IsLocked("Booster3"));
}

// With the first lesson already stored, TeachBoosters starts with the bomb and goes on to the
// sweeper. The preference has to be set in beforeStart, ahead of the game that reads it.
TEST_F(CubeJourney, AfterOnlyTheFirstLessonTheBombAndTheSweeperAreTaughtForFree) {
  robot.beforeStart = [] {
    foundation::PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName::k2048, false);
  };
  Open(0);
  EXPECT_FALSE(robot.Sees("Onboarding"));
  const double tokens = Tokens();
  for (int turn = 0; turn < 60 && !robot.Sees("Lesson"); ++turn) {
    robot.TapAt({540, 1300});
    robot.Wait(1.2f);
  }
  robot.Wait(2);
  // The bomb's lesson opens one button, so the sweeper's stays locked until its own.
  EXPECT_TRUE(IsLocked("Booster3"));
  robot.Tap("Booster2");
  robot.Wait(1.5f);
  ASSERT_TRUE(bot.Waiting());
  EXPECT_EQ(*bot.Waiting()->face, "bomb");
  bot.Throw();

  // The sweeper's lesson comes with the fourth cube after that.
  for (int turn = 0; turn < 12 && !robot.Sees("Lesson"); ++turn) bot.Throw();
  // The loop above also ends when its twelve turns run out, so the lesson still has to be checked.
  ASSERT_TRUE(robot.Sees("Lesson"));
  robot.Wait(2);
  robot.Screenshot("cube-sweeper-lesson");
  robot.Tap("Booster3");
  robot.Wait(1);
  // A drag that ends where it began is a press and a lift, which is enough to release the sweeper.
  robot.Drag({540, 1300}, {540, 1300});
  robot.Wait(3);
  EXPECT_EQ(Tokens(), tokens);
  EXPECT_TRUE(foundation::PlayerPrefsManager::IsGameTutorialDone(GameName::k2048));
}

// The wallet is traced through each choice: the bomb and its swap for the mergy cube cost nothing,
// the mergy throw takes 20, choosing the sweeper takes nothing more, and its release brings the
// total to 70.
TEST_F(CubeJourney, ABoosterIsChargedWhenItIsUsedAndQuittingEndsTheRoundOnce) {
  Open(3);
  bot.Throw();
  const double tokens = Tokens();
  robot.Tap("Booster2");
  robot.Wait(1);
  robot.Screenshot("cube-bomb");
  robot.Tap("Booster1");
  robot.Wait(1);
  EXPECT_EQ(Tokens(), tokens);
  bot.Throw();
  EXPECT_EQ(Tokens(), tokens - MERGY_FEE);

  robot.Wait(1);
  robot.Tap("Booster3");
  robot.Wait(1);
  robot.Screenshot("cube-sweeper");
  // The sweeper takes the place of the waiting cube until it has run.
  EXPECT_FALSE(bot.Waiting());
  EXPECT_EQ(Tokens(), tokens - MERGY_FEE);
  const int score = Score();
  // Aims 0.8 of a unit to the left, which ends the drag at x 276.
  robot.Drag({540, 1300}, {540 - 0.8f * 330, 1300});
  robot.Wait(3);
  EXPECT_EQ(Tokens(), tokens - MERGY_FEE - CLEANER_FEE);
  EXPECT_GT(Score(), score);
  ASSERT_TRUE(bot.Waiting());
  // The sweep hands back one waiting cube, not a second beside the one that was set aside.
  EXPECT_EQ(std::ranges::count(Looks(), true, [](const CubeLook* look) { return *look->isWaiting; }), 1);

  robot.Tap("Cube/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  ASSERT_EQ(robot.Events().Count(END_EVENT), 1);
  // Neither the presses on the boosters nor the cleaner counted as throws.
  EXPECT_EQ(robot.Events().Last(END_EVENT).Get<int>("dice_throw"), 2);
}

// The press holds the buttons for a moment; a quick flick of the booster's cube straight after it is still a throw.
TEST_F(CubeJourney, AShortDragRightAfterABoosterPressThrowsTheBoosterCube) {
  Open(3);
  bot.Throw();
  const double tokens = Tokens();
  robot.Tap("Booster1");
  robot.Wait(0.1f);
  ASSERT_TRUE(bot.Waiting());
  ASSERT_EQ(*bot.Waiting()->face, "mergy");
  // Starts a tenth of a second after the press on the booster, while the press may still hold the
  // buttons.
  robot.Drag({540, 1500}, {600, 1500}, 0.12f);
  robot.Wait(1);
  EXPECT_EQ(Tokens(), tokens - MERGY_FEE);
  // Either the next cube has not come yet or it is a different one; both mean that the mergy cube
  // has left.
  EXPECT_TRUE(!bot.Waiting() || *bot.Waiting()->face != "mergy");

  // The connection's switch still holds the table.
  robot.Wait(1);
  ASSERT_TRUE(bot.Waiting());
  const auto isOneFlying = [this] {
    return std::ranges::any_of(Looks(), [](CubeLook* look) { return *look->hasTrail; });
  };
  // InputManager drops a press that begins while this gate is closed, so the lift finds nothing
  // held and no cube is released.
  engine::input::SetGate(engine::input::Gate::Connection, false);
  robot.Drag({540, 1500}, {600, 1500}, 0.12f);
  robot.Wait(0.2f);
  engine::input::SetGate(engine::input::Gate::Connection, true);
  EXPECT_FALSE(isOneFlying());
  robot.Drag({540, 1500}, {600, 1500}, 0.12f);
  robot.Wait(0.2f);
  EXPECT_TRUE(isOneFlying());
}

// Each stop must be lifted by its own return, so a second minimise or pause in a row must neither
// leave the table stopped nor end the round twice.
TEST_F(CubeJourney, PausingAndMinimisingTwiceInARowResumeTheRoundOnceEach) {
  Open(3);
  bot.Throw();
  const QString time = robot.Find("Cube")->property("time").toString();
  robot.Minimise(3);
  // The clock's text is padded to two digits, so comparing the strings compares the times.
  robot.Minimise(3);
  // Time away is taken off, and play goes on.
  EXPECT_LT(robot.Find("Cube")->property("time").toString(), time);
  for (int pause = 0; pause < 2; ++pause) {
    robot.Tap("Cube/Pause");
    robot.Tap("PausePanel/Continue");
  }
  robot.Wait(0.5f);
  ASSERT_TRUE(bot.Waiting());
  bot.Throw();
  robot.Tap("Cube/Pause");
  robot.Minimise(3);
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  ASSERT_EQ(robot.Events().Count(END_EVENT), 1);
  // One throw before the pauses and one after them.
  EXPECT_EQ(robot.Events().Last(END_EVENT).Get<int>("dice_throw"), 2);
  robot.LeaveGameEnd();
  EXPECT_FALSE(robot.IsInGame());
}

// The reported duration counts from the first throw, so five seconds away and two of waiting still
// give 0.
TEST_F(CubeJourney, LeavingBeforeTheFirstThrowReportsNoTime) {
  Open(3);
  robot.Minimise(5);
  robot.Wait(2);
  robot.Tap("Cube/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  ASSERT_EQ(robot.Events().Count(END_EVENT), 1);
  EXPECT_EQ(robot.Events().Last(END_EVENT).Get<int>("game_duration"), 0);
  EXPECT_EQ(robot.Events().Last(END_EVENT).Get<int>("max_dice"), 16);
}

TEST_F(CubeJourney, AFullBarBringsTheMoneyCubeThatPaysForWhatItHits) {
  Open(3);
  const double money = robot.Server().Wallet().soft_dollar.ToDouble();
  // Waiting() is tested before its face is read, since between throws it can be null.
  for (int turn = 0; turn < 120 && !(bot.Waiting() && *bot.Waiting()->face == "dollar"); ++turn) bot.Throw();
  ASSERT_TRUE(bot.Waiting());
  ASSERT_EQ(*bot.Waiting()->face, "dollar");
  robot.Screenshot("cube-dollar");
  const auto isDollarAbout = [this] {
    return std::ranges::any_of(Looks(), [](const CubeLook* look) { return *look->face == "dollar"; });
  };
  // The money cube pays when it hits something, so the throws go for the nearest cube and not for
  // the emptiest lane.
  for (int turn = 0; turn < 5 && isDollarAbout(); ++turn) bot.ThrowAtPile();
  EXPECT_FALSE(isDollarAbout());
  robot.Tap("Cube/Pause");
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();

  const auto reports = robot.Server().Requests("POST conditional_reward");
  // One hit must make one request, and the next line reads the first entry.
  ASSERT_EQ(reports.size(), 1u);
  const double quantity = std::stod(reports[0].fields.at("quantity"));
  // A tenth of a power of two.
  EXPECT_GE(quantity, 0.2);
  // Rounds the exponent and compares: 1.6 gives 16, exponent 4, and 16 again, while 1.2 gives 12,
  // an exponent rounded to 4, and 16, which differs.
  EXPECT_EQ(std::exp2(std::round(std::log2(quantity * 10))), std::round(quantity * 10));
  EXPECT_NEAR(robot.Server().Wallet().soft_dollar.ToDouble(), money + quantity * REWARD_AMOUNT, 1e-9);
}

// Throwing 0.9 of a unit to the right each time stacks one lane until it reaches the line.
TEST_F(CubeJourney, ThePileOverTheLineIsRevivedOnceForTokens) {
  Open(3);
  for (int turn = 0; turn < 70 && !robot.Sees("Revive/Tokens"); ++turn) {
    robot.Drag({540, 1300}, {540 + 0.9f * 330, 1300});
    robot.Wait(0.9f);
  }
  ASSERT_TRUE(robot.Sees("Revive/Tokens"));
  // The offer waits, and a push that is under way ends meanwhile.
  robot.Wait(2.5f);
  robot.Screenshot("cube-fail-revive");
  // Time is left on the clock, so it was the pile that brought the offer.
  EXPECT_NE(robot.Find("Cube")->property("time").toString(), "00:00");
  const double tokens = Tokens();
  robot.Tap("Revive/Tokens");
  robot.Wait(1.5f);
  EXPECT_EQ(Tokens(), tokens - 200);
  ASSERT_TRUE(bot.Waiting());
  bot.Throw();

  // Long enough away to run the clock out. The revive has been used, so the end panel comes
  // without a second offer.
  robot.Minimise(200);
  robot.WaitFor("EndPanel");
  EXPECT_FALSE(robot.Sees("Revive/Tokens"));
  const int score = Score();
  EXPECT_GE(robot.Find("Cube")->property("maximumReachedNumber").toInt(), 16);
  robot.WaitFor("FreeEnd/Score", 10);
  EXPECT_EQ(robot.TextOf("FreeEnd/Score").toInt(), score);
}

TEST_F(CubeJourney, TimeRunsOutUnderThePausePanelAndBanksNothing) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::k2048);
  Begin();
  EXPECT_FALSE(robot.Sees("Streak"));
  bot.Throw();
  robot.Wait(1);
  robot.Tap("Cube/Pause");
  // The tuning panel stays switched off.
  EXPECT_FALSE(robot.Sees("Tuning"));
  const int score = Score();
  // Time away counts under the pause panel too, so the round runs out while that panel is open.
  robot.Minimise(100);
  robot.Tap(REFUSE_REVIVE);
  robot.WaitFor("EndPanel");
  EXPECT_EQ(Score(), score);
  // Leaving from the pause panel, still open while the end waits to be handed over, ends nothing a second time.
  if (robot.CanTap("PausePanel/Exit")) robot.Tap("PausePanel/Exit");
  robot.Wait(6);
  EXPECT_FALSE(robot.IsInGame());
  // A tournament's event need not have the free game's full name, so any name with this ending is
  // counted.
  EXPECT_EQ(robot.Events().Names().filter(QRegularExpression("k2048_end$")).size(), 1);
}

TEST_F(CubeJourney, APaidReviveAddsTimeOnce) {
  Open(3);
  bot.Throw();
  const double tokens = Tokens();
  robot.Minimise(100);
  robot.Tap("Revive/Tokens");
  robot.WaitFor(robot::Text("00:18"));
  EXPECT_EQ(Tokens(), tokens - 200);
  // The wait has to outlast the 18 seconds still on the clock.
  robot.WaitFor("EndPanel", 25);
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(CubeJourney, TheBotPlaysAWholeDuelInTurkish) {
  robot.StartAsVeteran();
  using foundation::LanguageManager;
  LanguageManager::ChangeLanguage(static_cast<int>(LanguageManager::GetAllLanguages().indexOf("Turkish")));
  robot.OpenDuel(GameName::k2048);
  Begin();
  // A turn with no cube waiting is spent on a short wait, so these are at most 22 throws.
  for (int turn = 0; turn < 22; ++turn) bot.Throw();
  robot.Screenshot("cube-play");
  bot.PlayUntil("EndPanel");
  robot.Wait(2);
  robot.Screenshot("cube-end");
  EXPECT_GT(Score(), 300);
  // Puts the score into the test's XML report.
  RecordProperty("score", Score());
  robot.Wait(4);
  robot.LeaveGameEnd();
}

// A round of ten minutes or more reads as one of less does; the clock, which counts frames, drops their fractions.
TEST(CubeClock, ShowsTheMinutesWithTheDigitsTheyNeed) {
  for (const auto& [seconds, shown] : robot::LONG_CLOCKS) {
    // Each clock gets a robot of its own, so no state carries over from the last round.
    robot::Robot robot;
    EXPECT_EQ(robot::FirstClockOf(robot, GameName::k2048, seconds), QString(shown)) << seconds;
  }
}

}  // namespace
}  // namespace cube
