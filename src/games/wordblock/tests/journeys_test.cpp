#include <gtest/gtest.h>

#include "foundation/language/language_manager.h"
#include "games/wordblock/tests/wordblock_bot.h"
#include "games/wordblock/words/word_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace wordblock {
namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_seruna_end";

class Wordblock : public testing::Test {
 protected:
  void Open(int plays) {
    robot.StartAsVeteran(plays);
    robot.OpenFreeGame(GameName::seruna);
    robot.Wait(1.5f);
  }
  void Place(int words) {
    for (int i = 0; i < words; ++i) ASSERT_TRUE(bot.PlaceOne());
  }
  void UseTaughtBooster(const QString& button) {
    const QString time = robot.TextOf("Hud/Time");
    robot.Wait(3);
    robot.Screenshot("wordblock-" + button);
    EXPECT_EQ(robot.TextOf("Hud/Time"), time);
    robot.TapAt(robot.CentreOf(button));
    robot.Wait(2.5f);
    EXPECT_FALSE(robot.Sees("Lesson"));
  }
  int Score() { return robot.Find("Wordblock")->property("score").toInt(); }
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }

  robot::Robot robot;
  Bot bot{robot};
  int finalScore = 0;
};

TEST_F(Wordblock, TheFirstTwoGamesTeachTheMovesAndAllThreeBoostersForFree) {
  Open(0);
  robot.Screenshot("wordblock-lesson");
  bot.Drop(bot.Words().front(), {{2, 2}});
  EXPECT_TRUE(bot.Words("Placed").empty());
  bot.Drop(bot.Words().front(), {{5, 2}});
  robot.Screenshot("wordblock-money");
  bot.Tap({0, 0});
  robot.Wait(0.5f);
  bot.Drop(bot.Words().back(), {{7, 4}, WordRotation::Vertical});
  ASSERT_EQ(bot.Words("Placed").size(), 2u);
  bot.Tap({5, 4});
  robot.Wait(0.4f);
  EXPECT_EQ(robot.TextOf("GroupBanner"), "X2 POINT");
  robot.Wait(6);
  EXPECT_EQ(Score(), 0);

  const double tokens = Tokens();
  Place(5);
  UseTaughtBooster("Booster1");
  EXPECT_EQ(bot.Words().size(), 3u);
  EXPECT_EQ(Tokens(), tokens);
  robot.Tap("Hud/Pause");
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();

  robot.OpenFreeGame(GameName::seruna);
  robot.Wait(1.5f);
  Place(3);
  UseTaughtBooster("Booster2");
  EXPECT_TRUE(bot.Words("Placed").empty());
  EXPECT_GT(Score(), 0);
  Place(2);
  UseTaughtBooster("Booster3");
  EXPECT_TRUE(bot.Words().front()->property("isJokerWord").toBool());
}

TEST_F(Wordblock, TheBotPlaysARoundToAScore) {
  Open(3);
  platform::PlatformGameSessionHandler::OnGameEnd.Listen(engine::App(), [this](int score) { finalScore = score; });
  Place(4);
  robot.Screenshot("wordblock-round");
  bot.PlayRound();
  EXPECT_GT(finalScore, 0);
  RecordProperty("score", finalScore);
  robot.LeaveGameEnd();
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(Wordblock, GroupsLeftAtTheEndScoreAndBoostersDoNothingUnderTheBanner) {
  Open(3);
  Place(3);
  const double tokens = Tokens();
  robot.Minimise(200);
  robot.Tap(robot::Term("Revive/Decline"));
  robot.WaitFor("EndBanner");
  robot.Wait(1.5f);
  const int score = Score();
  EXPECT_GT(score, 0);
  robot.Screenshot("wordblock-end");
  robot.TapAt(robot.CentreOf("Booster2"));
  robot.Wait(1.7f);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Tokens(), tokens);
  robot.WaitUntil("the end of the game", [this] { return !robot.IsInGame(); });
}

TEST_F(Wordblock, ATournamentRoundThatRunsOutUnderThePausePanelEndsOnce) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::seruna);
  robot.Wait(1.5f);
  Place(2);
  robot.Tap("Hud/Pause");
  robot.Minimise(200);
  robot.Tap(robot::Term("Revive/Decline"));
  robot.WaitUntil("the end of the game", [this] { return !robot.IsInGame(); });
  robot.Wait(5);
  EXPECT_FALSE(robot.Sees("PausePanel"));
  EXPECT_FALSE(robot.Sees("Wordblock"));
}

TEST_F(Wordblock, MinimisingMidDragSendsTheWordHomeInADuel) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::seruna);
  robot.Wait(1.5f);
  robot.Press(engine::CanvasCentre(bot.Words().back()));
  robot.MoveTo({540, 900}, 0.4f);
  robot.Minimise(1);
  robot.Release();
  robot.Wait(1);
  EXPECT_TRUE(bot.Words("Placed").empty());
  Place(3);
  EXPECT_EQ(bot.Words("Placed").size(), 3u);
}

TEST_F(Wordblock, TheReviveOfADeadBoardScoresEveryWordAndPlayGoesOn) {
  Open(3);
  const double tokens = Tokens();
  WordManager& words = *engine::FindBelow<WordManager>(robot.Find("Wordblock")).front();
  for (int row = 0; row < Board::SIZE; row += 2) {
    words.CreateWords({"QQQQQQQQQ"});
    words.PlaceWord(*words.CurrentPlaceableWords().back(), {{row, 0}});
  }
  robot.Tap("Revive/Tokens");
  robot.WaitUntil("the points", [this] { return Score() == 5 * 9 * 8; });
  robot.Wait(1);
  EXPECT_EQ(Tokens(), tokens - 200);
  Place(1);
  EXPECT_EQ(bot.Words("Placed").size(), 1u);
}

TEST_F(Wordblock, PlaysInTurkishThroughTheLastSeconds) {
  robot.StartAsVeteran();
  using foundation::LanguageManager;
  LanguageManager::ChangeLanguage(static_cast<int>(LanguageManager::GetAllLanguages().indexOf("Turkish")));
  robot.Wait(3);
  robot.OpenFreeGame(GameName::seruna);
  robot.Wait(1.5f);
  Place(5);
  robot.Minimise(68);
  robot.WaitUntil("the last seconds", [this] { return robot.TextOf("Hud/Time").contains("00:04"); });
  robot.Screenshot("wordblock-pressure");
  robot.Tap("Revive/Decline");
  robot.Wait(1.2f);
  robot.Screenshot("wordblock-turkish-end");
  EXPECT_EQ(robot.TextOf("EndBanner"), "OYUN BİTTİ");
}

}  // namespace
}  // namespace wordblock
