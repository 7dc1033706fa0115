/*
 * Plays games through the interface with a robot that taps, drags and waits, then checks what a
 * player sees, hears and pays, and what is logged or sent to the server. Most tests share a
 * fixture that holds the robot and a bot that finds words on the grid. They open a game, act, and
 * read texts, properties and events back. Timing is part of what is checked: many waits are set
 * around the moment when lights land or a clock runs low, so changing an animation or a board's
 * time can call for new waits here.
 */
#include <gtest/gtest.h>

#include "backend/api/zinto_client_api.h"
#include "engine/text/terms.h"
#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/wordsearch/flow/board.h"
#include "games/wordsearch/hud/character.h"
#include "games/wordsearch/tests/word_search_bot.h"
#include "games/wordsearch/word_search.h"
#include "tests/robot/ears.h"

namespace wordsearch {

namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_lexova_end";

class Lexova : public testing::Test {
 protected:
  // With 0 earlier plays the first game's lessons run, and with 1 the second's; the default of 3
  // is past both.
  void Open(int earlierPlays = 3) {
    robot.StartAsVeteran(earlierPlays);
    robot.OpenFreeGame(GameName::lexova);
    robot.Wait(1.5f);
  }

  int Score() { return robot.TextOf("Hud/Score/Value").toInt(); }
  QString Time() { return robot.TextOf("Hud/Time/Value"); }
  QString Streak() { return robot.TextOf("WordSearch/Streak"); }
  // Qt gives an invalid value for a property that does not exist, and that reads as false. If the
  // property is renamed, this name must follow, or the checks that expect false would still pass.
  bool IsUsable(const char* booster) { return robot.WaitFor(booster)->property("isUsable").toBool(); }
  bool IsLocked(const char* booster) { return robot.WaitFor(booster)->property("isLocked").toBool(); }
  int TutorialSteps(int step) { return robot.Events().Count(QString("game_lexova_tutorial_step_%1").arg(step)); }
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }

  // Waits until the booster is in view and usable before the tap, then gives its effect time to
  // play out.
  void UseBooster(const char* booster) {
    robot.WaitUntil(booster, [&] { return robot.Sees(booster) && IsUsable(booster); });
    robot.Tap(booster);
    robot.Wait(1.5f);
  }

  // Gives the latest event once there is one, so it does not reveal a second; tests that need a
  // single end also compare the count with 1.
  const sdk::local::LoggedEvent& EndEvent() {
    robot.WaitUntil(END_EVENT, [&] { return robot.Events().Count(END_EVENT) > 0; });
    return robot.Events().Last(END_EVENT);
  }

  // The bot is built from the robot, so the robot has to be declared first.
  robot::Robot robot;
  Bot bot{robot};
};

// The first board is practice: it leaves the score at 0, the streak at x1 and the clock at 01:30.
// The second counts and then teaches a booster, and a later one hides the reward word.
TEST_F(Lexova, TheFirstGameTeachesTheDragTheFirstBoosterAndTheRewardWord) {
  Open(0);
  const double tokens = Tokens();
  robot.Wait(2);
  robot.Screenshot("wordsearch-lesson");
  bot.Trace("SUPER");
  EXPECT_FALSE(robot.Sees("FoundWord"));
  EXPECT_EQ(Time(), "01:30");
  bot.WinBoard();
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Streak(), "x1");
  EXPECT_EQ(TutorialSteps(1), 1);

  for (const char* booster : {"Booster1", "Booster2", "Booster3"}) EXPECT_TRUE(IsLocked(booster)) << booster;
  bot.WinBoard();
  EXPECT_GT(Score(), 0);
  EXPECT_EQ(Streak(), "x2");
  // The clock's text is compared across five seconds, which shows that time stands still during
  // the booster lesson.
  const QString held = Time();
  robot.Wait(5);
  robot.Screenshot("wordsearch-booster-lesson");
  EXPECT_EQ(Time(), held);
  UseBooster("Booster1");
  EXPECT_EQ(Streak(), "x2");
  // A booster used in its lesson costs nothing.
  EXPECT_EQ(Tokens(), tokens);
  EXPECT_EQ(TutorialSteps(2), 1);

  bot.WinBoard();
  const int score = Score();
  robot.Wait(1);
  robot.Screenshot("wordsearch-reward-lesson");
  // A positive dx means that the reward word reads from left to right in its lesson, as
  // Placement::RewardFacesEast lays it.
  EXPECT_GT(bot.Locate("BONUS").dx(), 0);
  bot.Trace("BONUS");
  robot.Wait(5);
  // The reward word brings no points of its own; they rise again with the ordinary words of the
  // board.
  EXPECT_EQ(Score(), score);
  bot.WinBoard();
  EXPECT_GT(Score(), score);

  bool isReviveOffered = false;
  robot.WaitUntil(
      "the end of the first game",
      [&] {
        // Gathered at every poll, because an offer that came and went before the end screen would
        // be missed by a single look at the end.
        isReviveOffered |= robot.Sees("Revive");
        return robot.Sees("WordSearch/EndScreen");
      },
      120);
  EXPECT_FALSE(isReviveOffered);
  robot.LeaveGameEnd();
  const auto earnings = robot.Server().Requests("POST conditional_reward");
  // Stops the test here if the count is wrong, since the next line reads the first element.
  ASSERT_EQ(earnings.size(), 1u);
  EXPECT_EQ(earnings[0].fields.at("quantity"), "1.0");
}

TEST_F(Lexova, TheSecondGameTeachesTheFanAndTheLensForFree) {
  Open(1);
  const double tokens = Tokens();
  // The lesson's booster grows its picture back once the lock has gone, and only then takes a tap.
  robot.WaitUntil("the lock to open", [&] { return robot.WaitFor("Booster2")->property("isUnlocking").toBool(); });
  robot.WaitUntil("the lock to go", [&] { return !IsLocked("Booster2"); });
  EXPECT_FALSE(IsUsable("Booster2"));
  robot.WaitUntil("the booster to be usable", [&] { return IsUsable("Booster2"); });
  EXPECT_NEAR(robot.WaitFor("Booster2/Icon")->scale(), 1, 0.05);
  UseBooster("Booster2");
  // Tiles less the letters still shown gives the number turned over. The subtraction is unsigned,
  // so more letters than tiles would wrap to a huge number and fail the upper bound.
  const size_t turned = engine::FindBelow<Tile>(robot.Find("Grid")).size() - robot.FindAll("Grid/Letter").size();
  EXPECT_TRUE(turned >= 25 && turned <= 33) << turned;
  EXPECT_FALSE(IsUsable("Booster2"));
  EXPECT_TRUE(IsUsable("Booster1"));
  EXPECT_TRUE(IsLocked("Booster3"));
  EXPECT_EQ(TutorialSteps(3), 1);
  robot.Screenshot("wordsearch-fan");
  bot.WinBoard();
  UseBooster("Booster3");
  // The lens shows one hint for each letter of the wanted word.
  EXPECT_EQ(std::ssize(robot.FindAll("Grid/Hint")), bot.WantedWord().size());
  // The lens is the last lesson, so the game's tutorial is marked as done from here on.
  EXPECT_TRUE(foundation::PlayerPrefsManager::IsGameTutorialDone(GameName::lexova));
  EXPECT_EQ(TutorialSteps(4), 1);
  EXPECT_EQ(Tokens(), tokens);
}

// Follows one board from a found word through low time to its end. The ticking is heard while time
// is low and gone once the board has run out, so Hears has to speak of the present and not of the
// whole game.
TEST_F(Lexova, ABoardThatRunsOutBreaksTheStreakAndQuittingEndsTheGameOnce) {
  const robot::Ears ears(robot);
  Open();
  bot.WinBoard();
  const double tokens = Tokens();
  UseBooster("Booster3");
  // Outside the lessons the same booster is paid for.
  EXPECT_LT(Tokens(), tokens);
  EXPECT_FALSE(IsUsable("Booster3"));
  const int score = Score();
  bot.FindWord();
  // The points count when the lights reach the score.
  robot.Wait(0.5f);
  // Still unchanged after 0.5 s and higher by 0.9 s, so the lights must land between the two.
  EXPECT_EQ(Score(), score);
  robot.Wait(0.4f);
  EXPECT_GT(Score(), score);
  robot.Wait(21);
  robot.Screenshot("wordsearch-low");
  EXPECT_EQ(Streak(), "x2");
  EXPECT_EQ(robot.Find("WordSearch/Owl")->property("mood").toInt(), static_cast<int>(Character::Mood::Worried));
  EXPECT_GT(robot.Find("WordSearch/Meters")->property("smokeRate").toInt(), 0);
  EXPECT_TRUE(ears.Hears("Wordsearch/tick"));
  robot.Wait(11);
  EXPECT_EQ(Streak(), "x1");
  EXPECT_FALSE(ears.Hears("Wordsearch/tick"));
  robot.Tap("Hud/Pause");
  robot.Tap("PausePanel/Exit");
  EXPECT_EQ(EndEvent().Get<int>("missed_count"), 1);
  // Leaves time for a second end event to turn up before the count is checked.
  robot.Wait(6);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(Lexova, ADealOutlastsAReviveAndTheLastPointsCount) {
  Open();
  bot.FindWord();
  bot.FindWord();
  robot.Minimise(200);
  robot.Wait(2);
  const double tokens = Tokens();
  const QString held = Time();
  robot.Wait(3);
  EXPECT_EQ(Time(), held);
  robot.Tap("Revive/Tokens");
  robot.WaitUntilGone("Revive");
  // This 200 is the price of the revive in tokens, while the 200 given to Minimise is a length of
  // time.
  EXPECT_EQ(Tokens(), tokens - 200);
  // The revive gives its whole 20 s, whatever the time away took; the board dealt behind the offer does not start the
  // game's clock again.
  EXPECT_LE(Time(), "00:20");
  // Comparing the texts works as comparing times because minutes and seconds are both padded to
  // two digits.
  EXPECT_GE(Time(), "00:19");
  bot.FindWord();
  // Read before the lights of the last word have landed, so the final score has to be higher than
  // this.
  const int shown = Score();
  robot.Minimise(200);
  robot.WaitFor("WordSearch/EndScreen");
  // The offer was taken once already, and it does not come a second time in the same game.
  EXPECT_FALSE(robot.Sees("Revive"));
  // The top row has folded away, and the pause with it.
  EXPECT_FALSE(robot.CanTap("Hud/Pause"));
  robot.Wait(0.4f);
  robot.Screenshot("wordsearch-end");
  const int last = EndEvent().Get<int>("score");
  EXPECT_GT(last, shown);
  // Two words were found before the revive and one after it.
  EXPECT_EQ(EndEvent().Get<int>("success_count"), 3);
  // The words left on the last board are not missed.
  EXPECT_EQ(EndEvent().Get<int>("missed_count"), 0);
  for (const char* key : {"max_streak", "board_count"}) EXPECT_GT(EndEvent().Get<int>(key), 0) << key;
  for (const char* key : {"game_duration", "avg_success_time"}) EXPECT_GT(EndEvent().Get<float>(key), 0) << key;
  robot.WaitFor("FreeEnd/Score");
  EXPECT_EQ(robot.TextOf("FreeEnd/Score").toInt(), last);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(Lexova, ARenewedBoardTakesNoMoreWords) {
  Open();
  robot.WaitUntil("the renewal", [&] { return IsUsable("Booster1"); });
  // The word is located before the tap, because the drag has to follow the place it held on the
  // old board.
  const QLineF word = bot.Locate(bot.WantedWord());
  // Without a real line the drag would select no word, and the checks for zero would pass without
  // testing anything.
  ASSERT_FALSE(word.isNull());
  robot.Tap("Booster1");
  robot.Drag(word.p1(), word.p2(), 0.1f);
  robot.Wait(2);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Streak(), "x1");
}

// A game dealt again at once, as a scene that runs by itself does, while the last game's lights still fly.
TEST_F(Lexova, PointsStillFlyingWhenAGameEndsStayInThatGame) {
  Open();
  robot.Minimise(200);
  robot.Tap("Revive/Tokens");
  robot.WaitUntilGone("Revive");
  auto* game = qobject_cast<WordSearch*>(robot.Find("WordSearch"));
  ASSERT_TRUE(game);
  Board* board = nullptr;
  for (QObject* child : game->children()) board = board ? board : dynamic_cast<Board*>(child);
  ASSERT_TRUE(board);

  const auto points = [game] { return game->property("score").toInt(); };
  // Sends off points directly, with no word found. The amounts 100 and 40 differ so that the score
  // tells which game's points have arrived.
  board->WordFoundTileTextAnimation({0}, 100);
  robot.Wait(0.3f);
  robot.Minimise(200);
  ASSERT_TRUE(board->IsOver());
  // Ending the game counts the flying points at once; 0.3 s was too short for them to land.
  EXPECT_EQ(points(), 100);
  game->RestartGame();
  robot.Step();
  EXPECT_EQ(points(), 0);
  board->WordFoundTileTextAnimation({0}, 40);
  // The first lights land now, and only the later ones bring their points.
  robot.Wait(0.5f);
  EXPECT_EQ(points(), 0);
  robot.Wait(0.35f);
  EXPECT_EQ(points(), 40);
}

// Once points have landed on a board, its last word ends it at once; the lights and points go back to their pools.
TEST_F(Lexova, ALastWordEndsItsBoardAtOnceAndTheEffectsAreUsedAgain) {
  Open();
  bot.FindWord();
  robot.Wait(1);
  const QLineF last = bot.Locate(bot.WantedWord());
  ASSERT_FALSE(last.isNull());
  robot.Press(last.p1());
  // The finger stays down until after the streak is checked, which shows that the board is won by
  // reaching the last letter and not by letting go.
  robot.MoveTo(last.p2());
  robot.Step(2);
  EXPECT_EQ(Streak(), "x2");
  robot.Release();
  bot.WinBoard();
  robot.Wait(1);

  auto* game = qobject_cast<WordSearch*>(robot.Find("WordSearch"));
  ASSERT_TRUE(game);
  const foundation::PoolController& pools = *game->uiManager->effectPool;
  // The exact totals cover the words of two boards, so effects that were made anew instead of
  // reused would raise them.
  for (const auto& [pool, made] : {std::pair{"LightParticleController", 12u}, {"MoneyIncreaseText", 2u}}) {
    const auto effects = pools.GetPoolableData(pool)->Objects();
    EXPECT_EQ(effects.size(), made) << pool;
    EXPECT_TRUE(std::ranges::all_of(effects, &foundation::IPoolable::Available)) << pool;
  }
}

TEST_F(Lexova, WithoutBoosterFeesTheSecondGameSkipsItsLessons) {
  robot.StartAsVeteran(1);
  // The fault has to be in place before the game opens, so that its request for the booster fees
  // already fails.
  robot.Server().Force("GET booster/data", server::Fault::CutOff(), server::LocalServer::ALWAYS);
  robot.OpenFreeGame(GameName::lexova);
  robot.WaitFor("ErrorPopup/Ok");
  robot.Wait(1);
  robot.Tap("ErrorPopup/Ok");
  robot.WaitUntilGone("ErrorPopup");
  robot.Screenshot("wordsearch-no-fees");
  EXPECT_FALSE(robot.Sees("Tutorial"));
  EXPECT_TRUE(IsLocked("Booster3"));
  for (const char* booster : {"Booster1", "Booster2", "Booster3"}) EXPECT_FALSE(IsUsable(booster)) << booster;
  // Without fees the boosters stay unusable, but words still score and the streak still grows.
  bot.WinBoard();
  EXPECT_GT(Score(), 0);
  EXPECT_EQ(Streak(), "x2");
  EXPECT_FALSE(robot.Sees("Tutorial"));
  bot.WinBoard();
  EXPECT_EQ(Streak(), "x3");
}

TEST_F(Lexova, ATournamentInTurkishAllowsThreeBoosters) {
  robot.StartAsVeteran();
  // The language is set and the change announced by hand before the tournament opens, so that its
  // board is dealt in Turkish.
  engine::terms::SetLanguage("Turkish");
  foundation::LanguageManager::OnLanguageChanged.Raise();
  robot.Wait(2);
  robot.Screenshot("wordsearch-card");
  robot.OpenTournament(GameName::lexova);
  for (int use = 0; use < 3; ++use) UseBooster("Booster1");
  EXPECT_FALSE(IsUsable("Booster1"));
  for (int board = 0; board < 4; ++board) bot.WinBoard();
  robot.Screenshot("wordsearch-turkish");
  // The streak starts at x1 and rises by one with each of the four boards.
  EXPECT_EQ(Streak(), "x5");
}

TEST_F(Lexova, ADuelIsPlayedToItsEnd) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::lexova);
  bot.WinBoard();
  EXPECT_GT(Score(), 0);
  // The duel is left for a while in mid-game, and the bot must still be able to play it to the
  // end.
  robot.Minimise(200);
  bot.PlayRound();
}

TEST_F(Lexova, TheBotPlaysAWholeRoundWithTooFewTokensForTheLens) {
  robot.StartAsVeteran();
  // Forty tokens cover the first two boosters but not the third.
  robot.Server().SetWallet({.zinto = 40});
  // Fetches the wallet again, so that the client knows the new balance before the game opens.
  robot.Await(backend::ZintoClientApi::GetUserWallet());
  robot.OpenFreeGame(GameName::lexova);
  robot.WaitUntil("the boosters", [&] { return IsUsable("Booster2"); });
  EXPECT_TRUE(IsUsable("Booster1"));
  EXPECT_FALSE(IsUsable("Booster3"));
  bot.PlayRound();
  // Writes the score into the test report, where it can be followed beyond the fixed lower bound.
  RecordProperty("score", EndEvent().Get<int>("score"));
  EXPECT_GT(EndEvent().Get<int>("score"), 5000);
  EXPECT_EQ(EndEvent().Get<int>("missed_count"), 0);
}

// A game of ten minutes or more reads as one of less does; the clock, which counts frames, drops their fractions. It is
// read when it first shows, as it runs from the first board on.
TEST(LexovaClock, ShowsTheMinutesWithTheDigitsTheyNeed) {
  for (const auto& [seconds, shown] : robot::LONG_CLOCKS) {
    // A new robot for each length gives every case a game of its own, whose clock has not yet run.
    robot::Robot robot;
    EXPECT_EQ(robot::FirstClockOf(robot, GameName::lexova, seconds), QString(shown)) << seconds;
  }
}

}  // namespace

}  // namespace wordsearch
