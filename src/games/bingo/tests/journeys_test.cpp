#include <gmock/gmock.h>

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

  int Score() { return robot.TextOf("Bingo/Hud/Score").section(' ', -1).toInt(); }
  QString Time() { return robot.TextOf("Bingo/Hud/Time").section(' ', -1); }
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  const sdk::local::LoggedEvent& EndEvent(const char* name = "game_bingo_end") {
    robot.WaitUntil(name, [&] { return robot.Events().Count(name) > 0; });
    EXPECT_EQ(robot.Events().Count(name), 1);
    return robot.Events().Last(name);
  }

  BoosterManager& Boosters() {
    return *platform::PlatformGameSessionHandler::RunningGame()->findChild<BoosterManager*>();
  }

  // Has the cells' numbers count as drawn, and taps them.
  void Daub(const Line& cells) {
    for (const int cell : cells) {
      Tile* tile = Boosters().tileManager->TileAt(cell);
      if (tile->hasFound) continue;
      Boosters().game->draw.Give(tile->selectedNumber);
      robot.Tap(tile);
    }
  }

  void UseBooster(int tier) {
    Boosters().currentBoosterTier = tier;
    robot.Tap("Bingo/Booster");
  }

  void TapUndrawn() {
    for (QQuickItem* tile : robot.FindAll("Bingo/Tile")) {
      if (!Boosters().game->draw.IsGiven(robot.TextOf(tile).toInt())) return robot.Tap(tile);
    }
  }

  robot::Robot robot;
  Bot bot{robot};
};

TEST_F(Bingo, TheFirstGameTeachesDaubsAndTheClaim) {
  Open(0);
  engine::terms::SetLanguage("Turkish");
  robot.WaitFor("Bingo/Tutorial");
  EXPECT_EQ(robot.FindAll("Bingo/Daubed").size(), 3u);
  EXPECT_FALSE(robot.CanTap("CloseTutorial"));
  robot.Wait(1);
  robot.Screenshot("bingo-lesson");
  robot.Tap("CloseTutorial");
  robot.Wait(3.5f);
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(Time(), "02:27");
  robot.Tap("CloseTutorial");
  robot.Wait(1);
  robot.Screenshot("bingo-claim-lesson");
  robot.Tap("CloseTutorial");
  robot.Wait(1);
  EXPECT_EQ(Score(), 300);
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 1);

  robot.Minimise(200);
  robot.WaitFor("Bingo/GameOver");
  robot.Wait(1);
  robot.Screenshot("bingo-over");
  EXPECT_EQ(EndEvent().Get<int>("game_duration"), 151);
}

TEST_F(Bingo, TheSecondGameGivesAFreeChooser) {
  robot.StartAsVeteran(1);
  foundation::PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName::bingo, false);
  robot.OpenFreeGame(GameName::bingo);
  const double tokens = Tokens();
  for (int daub = 0; daub < 3; ++daub) bot.DaubNext();
  robot.WaitFor("Bingo/Tutorial");
  robot.Tap("Bingo/Booster");
  robot.Wait(2);
  robot.Screenshot("bingo-chooser");
  const QString number = robot.TextOf("Chooser/Choice");
  robot.Tap("Chooser/Choice");
  robot.Wait(1);
  robot.Tap(bot.TileOf(number));
  EXPECT_EQ(robot.FindAll("Bingo/Daubed").size(), 4u);
  EXPECT_EQ(Tokens(), tokens);
  EXPECT_TRUE(Boosters().game->IsGameOn());
}

TEST_F(Bingo, OneReviveGivesItsWholeTimeEvenBehindTheChooser) {
  Open();
  TapUndrawn();
  robot.WaitUntil("the penalty", [&] { return Time() == "02:55"; });
  Daub({0, 1, 2});
  robot.WaitUntil("a tick", [&, before = Time()] { return Time() != before; });
  UseBooster(1);
  robot.Minimise(300);
  robot.WaitFor("Revive");
  robot.Minimise(60);
  robot.WaitUntilGone("Chooser");
  EXPECT_FALSE(Boosters().game->IsGameOn());
  robot.Tap("Revive/Tokens");
  robot.WaitUntil("the extra time", [&] { return Time() == "00:29"; });
  robot.WaitFor("Bingo/GameOver", 32);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "timeover");
}

TEST_F(Bingo, TwoLinesAtOnceAreDoubledAndAFullHouseEndsTheRound) {
  Open();
  robot.WaitFor("NewestBall");
  Daub({1, 2, 3, 4, 5, 10, 15, 20, 0});
  robot.Wait(9);
  UseBooster(3);
  robot.Wait(2);
  EXPECT_EQ(robot.TextOf("Claim/Count"), "x2");
  robot.Screenshot("bingo-two-lines");
  const int before = Score();
  robot.Tap("Bingo/Claim");
  EXPECT_EQ(Score(), before + 1000);
  robot.WaitFor(robot::Text("+200"));
  robot.WaitFor(robot::Text("+300"));
  robot.Screenshot("bingo-claim");
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 2);

  Daub({6, 7, 8, 9, 11, 13, 14, 16, 17, 18, 19, 21, 22, 23});
  robot.Tap("Bingo/Claim");
  robot.Wait(12);
  robot.WaitUntil("a tick", [&, shown = Time()] { return Time() != shown; });
  robot.Minimise(QTime::fromString(Time(), "mm:ss").msecsSinceStartOfDay() / 1000 - 12);
  Daub({24});
  const int beforeDrain = Score();
  EXPECT_FALSE(robot.Sees("Bingo/Pause"));
  robot.Minimise(300);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "success");
  EXPECT_EQ(EndEvent().Get<int>("bingo_count"), 13);
  // Three steps, and the last daub's own points unless it fell between two balls.
  EXPECT_THAT(EndEvent().Get<int>("score") - beforeDrain, testing::AnyOf(150, 165));
}

TEST_F(Bingo, ATournamentLimitsBoostersAndUploadsItsLogAtAQuit) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::bingo);
  bot.DaubNext();
  TapUndrawn();
  robot.Wait(1);
  Daub({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  for (int use = 0; use < 4; ++use) UseBooster(3);
  EXPECT_EQ(platform::PlatformBoosters::ReturnGameUsedTotalBoosterCount(), 3);
  robot.Tap("Bingo/Claim");
  robot.Tap("Bingo/Pause");
  robot.Tap("PausePanel/Exit");
  robot.WaitFor("TournamentEnd/Ranks");
  EXPECT_EQ(ConditionalRewardManager::EarnQuantity(), 0);

  const auto uploads = robot.Server().Requests("event/log");
  ASSERT_EQ(uploads.size(), 1u);
  const std::string log = uploads[0].fields.at("data");
  EXPECT_THAT(log, testing::MatchesRegex(R"(.."a":"gs","t":"[^"]*Z"..."a":"n",.*"a":"na".*"a":"p".*"et":"exit".*)"));
  for (const char* entry : {R"("v":"True")", R"("v":"False")", R"("a":"bu")", R"("a":"b")"})
    EXPECT_THAT(log, testing::HasSubstr(entry));
}

TEST_F(Bingo, TheBotPlaysAWholeDuel) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::bingo);
  bot.PlayRound();
  const int score = EndEvent("game_1v1_bingo_end").Get<int>("score");
  RecordProperty("score", score);
  EXPECT_GT(score, 0);
  robot.LeaveGameEnd();
}

}  // namespace
}  // namespace bingo
