/*
 * Plays whole rounds of bingo through the screen: a robot opens a game with a chosen number of
 * earlier plays, taps items by name and reads back the shown texts, the logged events and the
 * requests that reached its server. Where a round must be in a certain state, the tests go past
 * the screen to the running game's BoosterManager, to have numbers count as drawn or to set the
 * booster tier. A round has to be open before those helpers are called, and the helpers for the
 * end event and the money report wait until the round has sent them.
 */
#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/bingo/boosters/booster_manager.h"
#include "games/bingo/tests/bingo_bot.h"
#include "platform/games/base_platform_game.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace bingo {
namespace {

using platform::ConditionalRewardManager;
using robot::GameName;

class Bingo : public testing::Test {
 protected:
  void Open(int plays = 3) {
    robot.StartAsVeteran(plays);
    robot.OpenFreeGame(GameName::bingo);
  }

  // The label and the value share one text, and the part after the last space is the value: a text
  // that ends in " 300" gives 300. Without a number there it gives 0.
  int Score() { return robot.TextOf("Bingo/Hud/Score").section(' ', -1).toInt(); }
  QString Time() { return robot.TextOf("Bingo/Hud/Time").section(' ', -1); }
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  // Waits for the event first and then wants exactly one, so a round that reports its end twice
  // fails here. A duel logs its end under a name of its own.
  const sdk::local::LoggedEvent& EndEvent(const char* name = "game_bingo_end") {
    robot.WaitUntil(name, [&] { return robot.Events().Count(name) > 0; });
    EXPECT_EQ(robot.Events().Count(name), 1);
    return robot.Events().Last(name);
  }

  // What the free game reported to the backend for its lines, once it has ended.
  QString MoneyQuantity() {
    robot.WaitUntil("the money report", [&] { return !robot.Server().Requests("POST conditional_reward").empty(); });
    const auto reports = robot.Server().Requests("POST conditional_reward");
    EXPECT_EQ(reports.size(), 1u);
    return QString::fromStdString(reports.back().fields.at("quantity"));
  }

  // Looked up anew at each call, so it belongs to the round that runs now. A round must be open.
  BoosterManager& Boosters() {
    return *platform::PlatformGameSessionHandler::RunningGame()->findChild<BoosterManager*>();
  }

  // Has the cells' numbers count as drawn, and taps them.
  void Daub(const Line& cells) {
    for (const int cell : cells) {
      Tile* tile = Boosters().tileManager->TileAt(cell);
      if (tile->hasFound) continue;
      // The number has to count as drawn before the tap, because a tap on an undrawn one costs
      // time and blocks the tile for a moment. The cells go in the order of the list, so its last
      // cell decides when a line is complete.
      Boosters().game->draw.Give(tile->selectedNumber);
      robot.Tap(tile);
    }
  }

  void OpenSecondGame() {
    robot.StartAsVeteran(1);
    // Set after the start and before the game opens, so that the round still has the booster
    // lesson to give although one game has been played.
    foundation::PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName::bingo, false);
    robot.OpenFreeGame(GameName::bingo);
  }

  void UseBooster(int tier) {
    // Writes the tier directly, so a test gets the booster it wants whatever the round would have
    // offered.
    Boosters().currentBoosterTier = tier;
    robot.Tap("Bingo/Booster");
  }

  // The cell that it tapped.
  QQuickItem* TapUndrawn() {
    robot.WaitFor("Bingo/Tile");
    for (QQuickItem* tile : robot.FindAll("Bingo/Tile")) {
      if (Boosters().game->draw.IsGiven(robot.TextOf(tile).toInt())) continue;
      robot.Tap(tile);
      return tile;
    }
    robot.Fail("Every number is drawn");
  }

  // The bot is built from the robot, so the robot has to be declared first.
  robot::Robot robot;
  Bot bot{robot};
};

TEST_F(Bingo, TheFirstGameTeachesDaubsAndTheClaim) {
  Open(0);
  engine::terms::SetLanguage("Turkish");
  robot.WaitFor("Bingo/Tutorial");
  // Three cells are daubed before the player does anything. FoundedTileCount leaves them out: it
  // is 1 after the lesson's own daub.
  EXPECT_EQ(robot.FindAll("Bingo/Daubed").size(), 3u);
  EXPECT_FALSE(robot.CanTap("CloseTutorial"));
  robot.Wait(1);
  robot.Screenshot("bingo-lesson");
  EXPECT_EQ(robot.TextOf("Bubble"), engine::terms::Text("Bingo/TutorialDaub"));
  robot.Tap("CloseTutorial");
  robot.Wait(3.5f);
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(Time(), "02:27");
  // A daub of a cell that is daubed already counts nothing.
  Boosters().tileManager->MarkRightTile(FIRST_LESSON_CELL);
  robot.Wait(1);
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(Boosters().game->FoundedTileCount(), 1);
  // The lesson's second ball is no random one: it has to be the number in this cell of the card.
  const QString topB = QString::number(Boosters().tileManager->TileAt(CellAt(0, TileKey::B))->selectedNumber);
  robot.WaitUntil(
      "the second ball", [&] { return robot.TextOf("Bingo/NewestBall") == topB; }, 5);
  // The second panel takes the fourth text, the third panel the second.
  robot.WaitUntil(
      "the line lesson", [&] { return robot.CanTap("CloseTutorial"); }, 10);
  robot.Screenshot("bingo-line-lesson");
  EXPECT_EQ(robot.TextOf("Bubble"), engine::terms::Text("Bingo/TutorialLine"));
  robot.Tap("CloseTutorial");
  robot.Wait(1);
  robot.Screenshot("bingo-claim-lesson");
  EXPECT_EQ(robot.TextOf("Bubble"), engine::terms::Text("Bingo/TutorialClaim"));
  robot.Tap("CloseTutorial");
  robot.Wait(1);
  // The 50 of the first daub, and 250 more from the taps on the line panel and the claim panel.
  EXPECT_EQ(Score(), 300);
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 1);
  for (const char* step : {"game_bingo_tutorial_step_1", "game_bingo_tutorial_step_2", "game_bingo_tutorial_step_3"})
    EXPECT_EQ(robot.Events().Count(step), 1) << step;

  // Longer than the time left, so the round is over on return. A first game then ends without the
  // offer of a revive.
  robot.Minimise(200);
  robot.WaitFor("Bingo/GameOver");
  EXPECT_FALSE(robot.Sees("Revive"));
  robot.Wait(1);
  robot.Screenshot("bingo-over");
  EXPECT_EQ(EndEvent().Get<int>("game_duration"), 151);
  EXPECT_EQ(MoneyQuantity(), "1.0");
}

TEST_F(Bingo, TheSecondGameGivesAFreeChooser) {
  OpenSecondGame();
  const double tokens = Tokens();
  const Card& card = Boosters().game->card;
  // The first balls of this round come in a fixed order of columns: O, G, N. Each daub adds about
  // a third to the circle, and the third one empties it and puts one booster in stock.
  for (const auto& [key, fill] : {std::pair{TileKey::O, 0.34}, {TileKey::G, 0.66}, {TileKey::N, 0.0}}) {
    const QString number = QString::number(card.NumberAt(CellAt(0, key)));
    robot.WaitUntil(
        number, [&] { return robot.TextOf("Bingo/NewestBall") == number; }, 6);
    bot.DaubNext();
    robot.Wait(0.6f);
    EXPECT_NEAR(robot.Find("Booster/Circle")->property("value").toDouble(), fill, 0.01);
  }
  EXPECT_EQ(robot.TextOf("Booster/Stock"), "1");
  robot.WaitFor("Bingo/Tutorial");
  robot.Wait(1);
  robot.Screenshot("bingo-booster-lesson");
  EXPECT_EQ(robot.TextOf("Bubble"), engine::terms::Text("Bingo/TutorialBooster"));
  // Only a press on the booster itself ends this lesson.
  EXPECT_FALSE(robot.CanTap("CloseTutorial"));
  robot.Tap("Bingo/Booster");
  robot.Wait(1.5f);
  robot.Screenshot("bingo-chooser");
  const auto choices = robot.FindAll("Chooser/Choice");
  ASSERT_EQ(choices.size(), 4u);
  for (QQuickItem* choice : choices) {
    const int number = robot.TextOf(choice).toInt();
    // A choice has to be worth picking: on the card, and not drawn yet.
    EXPECT_FALSE(Boosters().game->draw.IsGiven(number));
    EXPECT_THAT(card.TileNumberList(), testing::Contains(number));
  }

  // A second quick press picks nothing more.
  const QString number = robot.TextOf(choices[0]);
  robot.Tap(choices[0]);
  robot.TapAt(robot.CentreOf(choices[1]));
  robot.Wait(1);
  const auto pulsing = [&] {
    return std::ranges::count_if(robot.FindAll("Bingo/Tile"),
                                 [](QQuickItem* tile) { return bool{qobject_cast<Tile*>(tile)->isPulsing}; });
  };
  // Two pulsing tiles would mean that the second press had picked a number as well.
  EXPECT_EQ(pulsing(), 1);
  robot.Wait(Tile::HIGHLIGHT_DURATION);
  EXPECT_EQ(pulsing(), 0);
  robot.Tap(bot.TileOf(number));
  // Three drawn numbers and the chosen one. The tokens stay as they were, so this use was free.
  EXPECT_EQ(robot.FindAll("Bingo/Daubed").size(), 4u);
  EXPECT_EQ(Tokens(), tokens);
  EXPECT_EQ(robot.Events().Count("game_bingo_tutorial_step_4"), 1);
  EXPECT_TRUE(Boosters().game->IsGameOn());
}

TEST_F(Bingo, TheBoosterLessonLetsTheRoundRunWhenNoChooserOpens) {
  OpenSecondGame();
  // So many numbers have come that the chooser turns into the double score.
  for (int number = 1; Boosters().game->draw.GetRemainingNumberCount() > 3; ++number) {
    // Numbers on the card are left out, so that this loop draws none of those the bot is to daub.
    const std::vector<int> onCard = Boosters().game->card.TileNumberList();
    if (std::ranges::count(onCard, number) == 0) Boosters().game->draw.Give(number);
  }
  for (int daub = 0; daub < 3; ++daub) bot.DaubNext();
  robot.WaitFor("Bingo/Tutorial");
  robot.Wait(1);
  robot.Screenshot("bingo-booster-lesson");
  EXPECT_EQ(robot.TextOf("Bubble"), engine::terms::Text("Bingo/TutorialBooster"));
  EXPECT_FALSE(robot.CanTap("CloseTutorial"));
  robot.Tap("Bingo/Booster");
  robot.WaitFor("Doubling");
  robot.WaitUntilGone("Bingo/Tutorial");
  EXPECT_FALSE(robot.Sees("Chooser"));
  EXPECT_TRUE(Boosters().game->IsGameOn());
  // The value is captured when the lambda is made, so the wait ends once the clock shows another
  // time, which proves that the round runs again.
  robot.WaitUntil(
      "a tick", [&, before = Time()] { return Time() != before; }, 2);
}

TEST_F(Bingo, OneReviveGivesItsWholeTimeEvenBehindTheChooser) {
  Open();
  QQuickItem* wrong = TapUndrawn();
  robot.Wait(0.6f);
  // A wrong tap blocks its tile for a moment: still at 0.6 seconds, no longer at 0.75.
  EXPECT_FALSE(robot.CanTap(wrong));
  robot.Wait(0.15f);
  EXPECT_TRUE(robot.CanTap(wrong));
  // The clock shows the loss from its first tick on.
  robot.WaitUntil("the clock", [&] { return Time() != "03:00"; });
  EXPECT_EQ(Time(), "02:55");
  Daub({0, 1, 2});
  robot.WaitUntil("a tick", [&, before = Time()] { return Time() != before; });
  UseBooster(1);
  // More than the time that is left, so the clock runs out while the chooser is open.
  robot.Minimise(300);
  robot.WaitFor("Revive");
  // Twice the extra time or so. If waiting at the offer used up any of it, the clock could not
  // show 00:29 after the revive.
  robot.Minimise(60);
  robot.WaitUntilGone("Chooser");
  // The chooser's closing must not set the round going again while the offer is open.
  EXPECT_FALSE(Boosters().game->IsGameOn());
  const double tokens = Tokens();
  robot.Tap("Revive/Tokens");
  robot.WaitUntil("the extra time", [&] { return Time() == "00:29"; });
  EXPECT_EQ(Tokens(), tokens - 200);
  // The wait covers the extra time with a little to spare. When it has run out, no second revive
  // is offered.
  robot.WaitFor("Bingo/GameOver", 32);
  EXPECT_FALSE(robot.Sees("Revive"));
  const QString panelScore = robot.TextOf("GameOver/FinalScore").section(' ', -1);
  EXPECT_EQ(robot.TextOf(robot.WaitFor("FreeEnd/Score")), panelScore);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "timeover");
}

TEST_F(Bingo, ARemoteConfigurationWithoutBingoStillTimesTheBalls) {
  // Has to be set before Open, which starts the app.
  robot.beforeStart = [] { robot::Robot::Services().remoteConfig.published.erase("BingoGameSettingsConfig"); };
  Open();
  bot.DaubNext();
  const QString daubed = robot.TextOf("Bingo/NewestBall");
  robot.Wait(1);
  EXPECT_GT(Score(), 0);
  robot.Wait(1.5f);
  // The ball daubed 2.5 seconds ago is still the newest. Without a proper interval between balls,
  // others would have followed by now.
  EXPECT_EQ(robot.TextOf("Bingo/NewestBall"), daubed);
}

TEST_F(Bingo, TwoLinesAtOnceAreDoubledAndAFullHouseEndsTheRound) {
  Open();
  robot.WaitFor("NewestBall");
  // Cells count row by row, five to a row. The top row (0 to 4) and the first column (0, 5, 10,
  // 15, 20) both lack only cell 0, so the last tap completes the two at once.
  Daub({1, 2, 3, 4, 5, 10, 15, 20, 0});
  robot.Wait(9);
  UseBooster(3);
  robot.Wait(2);
  EXPECT_EQ(robot.TextOf("Claim/Count"), "x2");
  robot.Screenshot("bingo-two-lines");
  const int before = Score();
  EXPECT_LT(Boosters().x2Ring, 0.9f);
  robot.Tap("Bingo/Claim");
  // The lines are worth 200 and 300, and the booster doubles their sum: 2 * 500 = 1000. The texts
  // that pop up show the single values. The claim also fills the ring of the double score again.
  EXPECT_EQ(Score(), before + 1000);
  EXPECT_GT(Boosters().x2Ring, 0.99f);
  robot.WaitFor(robot::Text("+200"));
  robot.WaitFor(robot::Text("+300"));
  robot.Screenshot("bingo-claim");
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 2);

  // All that is left but cell 24; cell 12 is the free one. The bottom row, the last column, a
  // diagonal and the four corners still wait for 24.
  Daub({6, 7, 8, 9, 11, 13, 14, 16, 17, 18, 19, 21, 22, 23});
  robot.Tap("Bingo/Claim");
  robot.Wait(12);
  robot.WaitUntil("a tick", [&, shown = Time()] { return Time() != shown; });
  // Leaves about 12 seconds on the clock: at 02:20, which is 140 seconds, the app is away for 128.
  // The wait for a tick makes sure that the shown second has only just begun.
  robot.Minimise(QTime::fromString(Time(), "mm:ss").msecsSinceStartOfDay() / 1000 - 12);
  Daub({24});
  const int beforeDrain = Score();
  EXPECT_FALSE(robot.Sees("Bingo/Pause"));
  robot.Minimise(300);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "success");
  // Five rows, five columns, two diagonals and the four corners.
  EXPECT_EQ(EndEvent().Get<int>("bingo_count"), 13);
  // Three steps, and the last daub's own points unless it fell between two balls.
  EXPECT_THAT(EndEvent().Get<int>("score") - beforeDrain, testing::AnyOf(150, 165));
  // Every line of the card is paid for, those that the full house claimed too.
  EXPECT_EQ(MoneyQuantity(), "13.0");
}

TEST_F(Bingo, ATournamentLimitsBoostersAndUploadsItsLogAtAQuit) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::bingo);
  // A right tap and then a wrong one, as the log is searched below for both "True" and "False".
  bot.DaubNext();
  TapUndrawn();
  robot.Wait(1);
  // At three daubs a booster, twelve cells bring enough for four uses, so it is the limit that
  // refuses the fourth and not an empty stock.
  Daub({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  const double tokens = Tokens();
  for (int use = 0; use < 4; ++use) UseBooster(3);
  EXPECT_EQ(platform::PlatformBoosters::ReturnGameUsedTotalBoosterCount(), 3);
  EXPECT_FALSE(robot.Find("Bingo/Booster")->property("isUsable").toBool());
  EXPECT_EQ(Tokens(), tokens - 3 * Boosters().boosterUsageFee);
  robot.Tap("Bingo/Claim");
  robot.Tap("Bingo/Pause");
  robot.Tap("PausePanel/Exit");
  robot.WaitFor("TournamentEnd/Ranks");
  // Lines were claimed, but a tournament pays no money for them.
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 0);

  const auto uploads = robot.Server().Requests("event/log");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].fields.at("game_id"), "6");
  const std::string log = uploads[0].fields.at("data");
  const engine::Json entries = engine::ParseJson(QByteArray::fromStdString(log)).value();
  EXPECT_EQ(entries.front()["a"], "gs");
  EXPECT_EQ(entries[1]["a"], "n");
  // The numbers of the card without its free cell.
  EXPECT_EQ(entries[1]["n"].size(), 24u);
  EXPECT_EQ(entries.back()["a"], "ge");
  EXPECT_EQ(entries.back()["et"], "exit");
  // The expression has to match the whole log, so it also fixes what parsing would lose: the order
  // of the keys in an entry. The entries searched for below may stand anywhere.
  EXPECT_THAT(log, testing::MatchesRegex(R"(.."a":"gs","t":"[^"]*Z"..."a":"n",.*"a":"na".*"a":"p".*"et":"exit".*)"));
  for (const char* entry : {R"("v":"True")", R"("v":"False")", R"("a":"bu")", R"("a":"b")"})
    EXPECT_THAT(log, testing::HasSubstr(entry));
}

TEST_F(Bingo, TheBotPlaysAWholeDuel) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::bingo);
  bot.PlayRound();
  const int score = EndEvent("game_1v1_bingo_end").Get<int>("score");
  // Puts the bot's score into the test report; the test itself asks only for more than nothing.
  RecordProperty("score", score);
  EXPECT_GT(score, 0);
  robot.LeaveGameEnd();
}

// A round of ten minutes or more reads as one of less does; the clock drops what it holds below a second.
TEST(BingoClock, ShowsTheMinutesWithTheDigitsTheyNeed) {
  for (const auto& [seconds, shown] : robot::LONG_CLOCKS) {
    // Each length gets a robot of its own, so no round sees what an earlier one left behind.
    robot::Robot robot;
    EXPECT_EQ(robot::FirstClockOf(robot, GameName::bingo, seconds), QString(shown)) << seconds;
    if (seconds != 600) continue;
    // The clock waits for the first ball, and the loading curtain goes meanwhile.
    robot.Wait(1.5f);
    robot.Screenshot("bingo-clock-ten-minutes");
    engine::terms::SetLanguage("Turkish");
    robot.Wait(0.1f);
    robot.Screenshot("bingo-clock-ten-minutes-tr");
  }
}

}  // namespace
}  // namespace bingo
