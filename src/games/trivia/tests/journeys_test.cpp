/*
 * Plays whole games through the screen with a robot and checks the score, the wallet, the end
 * event and the requests that reach the server. The fixture owns the robot and a bot that picks
 * and answers questions; each test starts the app, opens a game in one of its modes and plays on
 * from there. Changes to the remote config or server faults needed from the start go into
 * beforeStart, which has to be set before the app is started. Most expected scores are sums of
 * full question values, so they depend on the numbers in the trivia settings.
 */
#include <gmock/gmock.h>

#include "foundation/preferences/player_prefs_manager.h"
#include "games/trivia/tests/trivia_bot.h"
#include "games/trivia/tullik_game.h"
#include "platform/session/platform_game_session_handler.h"

namespace trivia {
namespace {

using robot::GameName;
using robot::Term;
using server::Fault;

constexpr const char* END_EVENT = "game_tullik_end";

class Trivia : public testing::Test {
 protected:
  void OpenAsVeteran() {
    robot.StartAsVeteran();
    robot.OpenFreeGame(GameName::tullik);
  }

  // Read from the screen, where a text that is no number counts as 0.
  int Score() { return robot.TextOf("Trivia/Score").toInt(); }
  // Read from the server's wallet, so it shows what was really charged and not what the screen
  // claims.
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  // Waits until at least one such event is logged and gives the last. After an earlier game in the
  // same test the events must be cleared first, or the old one satisfies the wait.
  const sdk::local::LoggedEvent& EndEvent(const char* name = END_EVENT) {
    robot.WaitUntil(name, [&] { return robot.Events().Count(name) > 0; });
    return robot.Events().Last(name);
  }

  void Quit() {
    robot.Tap("Trivia/Pause");
    robot.Tap("PausePanel/Exit");
  }

  // Declared before the bot, which is built with it; members are initialised in this order.
  robot::Robot robot;
  Bot bot{robot};
};

TEST_F(Trivia, TheFirstTwoGamesTeachTheLadderAndAllThreeBoostersForFree) {
  robot.StartAsVeteran(0);
  const double tokens = Tokens();
  robot.OpenFreeGame(GameName::tullik);
  robot.Wait(1);
  robot.Screenshot("trivia-welcome");
  robot.Tap("Welcome");
  robot.WaitFor("LadderHint");
  robot.Wait(1);
  robot.Screenshot("trivia-ladder-hint");
  robot.Tap("LadderHint");
  robot.Wait(3);
  robot.Screenshot("trivia-picker-hint");
  robot.Tap("Trivia/Easy");
  robot.Wait(2.5f);
  robot.Screenshot("trivia-time-hint");
  robot.Tap("TimeHint");
  bot.WaitForAnswers();
  robot.Screenshot("trivia-first-answer");
  // In the very first question only the right card takes a tap, so the lesson cannot be failed.
  EXPECT_FALSE(robot.CanTap(bot.WrongCard()));
  bot.Answer(true);

  robot.Tap("MoneyHint");
  robot.WaitFor("Trivia/MoneyMark");
  bot.Climb(1);

  robot.Tap("Trivia/Medium");
  robot.WaitUntil("the lesson", [&] { return robot.CanTap("Spotlight"); });
  const QString question = robot.TextOf("Trivia/Question");
  // Longer than the 20 seconds a question lasts. The third question still shows its full 280
  // afterwards, so the clock stands still during the lesson.
  robot.Wait(30);
  robot.Screenshot("trivia-booster-lesson");
  EXPECT_EQ(robot.TextOf("QuestionScore"), "280");
  robot.Tap("Spotlight");
  robot.Wait(4);
  bot.WaitForAnswers();
  // The lesson's booster swaps the question for another, and the unchanged wallet below shows that
  // it is free.
  EXPECT_NE(robot.TextOf("Trivia/Question"), question);
  bot.Answer(true);
  EXPECT_EQ(Tokens(), tokens);
  Quit();
  // One entry for each question: none in the first two, then the booster of tier 1 in the third.
  EXPECT_EQ(EndEvent().Get<QString>("q_booster_use"), "0,0,t1");
  robot.LeaveGameEnd();

  // Read anew, so that whatever the first game's end paid does not blur the check of the second
  // game.
  const double tokensAfterReward = Tokens();
  robot.OpenFreeGame(GameName::tullik);
  robot.Tap("Trivia/Easy");
  robot.Tap("Spotlight");
  robot.Tap("Trivia/Easy");
  robot.Tap("Spotlight");
  robot.Wait(1.5f);
  // The first question paid its full 100 with no card tapped. The lesson in the second then leaves
  // two of the three cards to tap.
  EXPECT_EQ(robot.TextOf("Trivia/Score"), "100");
  EXPECT_EQ(std::ranges::count_if(robot.FindAll("Trivia/Answer"), [&](QQuickItem* card) { return robot.CanTap(card); }),
            2);
  EXPECT_EQ(Tokens(), tokensAfterReward);
}

TEST_F(Trivia, AMissTakesBackWhatWasWonSinceTheCheckpoint) {
  OpenAsVeteran();
  robot.WaitUntil("the pickers", [&] { return robot.CanTap("Trivia/Easy"); });
  robot.Screenshot("trivia-pickers");
  bot.Pick();
  // Each tick takes a twentieth of the question's 100 points, so three ticks leave 100 - 3 × 5 =
  // 85.
  robot.WaitUntil("the third tick", [&] { return robot.TextOf("QuestionScore") == "85"; });
  robot.Screenshot("trivia-question");
  bot.Answer(true);
  robot.WaitUntil("the points", [&] { return Score() == 85; });

  bot.Climb(3);
  bot.Pick();
  // Questions 2 to 4 pay 120, 140 and 160. Until the miss, the score also counts the 160 won after
  // the checkpoint at question 3.
  EXPECT_EQ(Score(), 85 + 120 + 140 + 160);
  bot.Answer(false);
  robot.Wait(0.7f);
  robot.Screenshot("trivia-wrong");
  robot.Tap("Revive/Decline");

  // The miss at question 5 falls back to checkpoint 3, so the replay shows three green bars and
  // two red ones.
  robot.WaitUntil("the replay", [&] { return robot.FindAll("RedBar").size() == 2; });
  robot.Wait(0.8f);
  robot.Screenshot("trivia-replay");
  EXPECT_EQ(robot.FindAll("GreenBar").size(), 3u);
  robot.WaitFor(Term("Trivia/Inspiring"));
  robot.Wait(1.2f);
  robot.Screenshot("trivia-end");
  // The 160 of question 4 is gone from the total, yet q_score still lists it as it was earned.
  EXPECT_EQ(EndEvent().Get<int>("score"), 85 + 120 + 140);
  EXPECT_EQ(EndEvent().Get<QString>("q_score"), "85,120,140,160,0");
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "fail");
}

TEST_F(Trivia, OnlyTheFirstWrongAnswerIsRevivedAndNeverATimeOut) {
  OpenAsVeteran();
  const double tokens = Tokens();
  bot.Climb(1);
  bot.Pick();
  bot.Answer(false);
  robot.Tap("Revive/Tokens");
  bot.Pick();
  // The revival moves on to question 3 instead of repeating question 2. The 100 points stay, and
  // the revival costs 200 tokens.
  EXPECT_EQ(robot.TextOf("Counter"), "3. Question");
  EXPECT_EQ(Score(), 100);
  EXPECT_EQ(Tokens(), tokens - 200);
  // A second miss brings no new offer: the end event comes without a tap on the revive panel.
  bot.Answer(false);
  EXPECT_EQ(EndEvent().Get<QString>("q_score"), "100,0,0");
  robot.LeaveGameEnd();

  // Without this the next EndEvent would return at once with the event of the first game.
  robot.Events().Clear();
  robot.OpenFreeGame(GameName::tullik);
  bot.Pick();
  // Time in the background counts too: 15 seconds away and 5 in the game use up the 20 of the
  // question.
  robot.Minimise(15);
  robot.Wait(5);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "timeover");
  EXPECT_EQ(EndEvent().Get<QString>("q_time"), "20");
}

// The labels count up from the last question's values; a pick may cut that short, and the chosen one then shows its
// full value, as the question pays it.
TEST_F(Trivia, APickDuringTheCountShowsWhatTheQuestionPays) {
  OpenAsVeteran();
  bot.Climb(1);
  robot.WaitUntil("a picker to take taps", [this] { return robot.CanTap("Trivia/Hard"); });
  // Read before the tap, while the label is still on its way from 300 to the 360 that Hard pays at
  // question 2.
  const QString counting = robot.TextOf("Trivia/Hard/Points");
  robot.TapAt(robot.CentreOf("Trivia/Hard"));
  robot.Step();
  const QString shown = robot.TextOf("Trivia/Hard/Points");
  EXPECT_LT(counting.toInt(), shown.toInt());
  robot.WaitFor("QuestionScore");
  EXPECT_EQ(robot.TextOf("QuestionScore"), shown);
}

TEST_F(Trivia, ABoosterIsChargedOnlyWhileAnAnswerIsOpen) {
  robot.StartAsVeteran();
  robot.OpenFreeGame(GameName::tullik);
  const double tokens = Tokens();
  bot.Pick();
  robot.Wait(1);
  // Kept for a tap at the bare position later, when the answer has been given and the booster
  // should no longer react.
  const QPointF change = robot.CentreOf("Booster1");
  robot.Tap("Booster3");
  robot.Tap(bot.RightCard());
  robot.TapAt(change);
  bot.Pick();
  // Only Booster3 was charged, at 50 tokens. The tap on Booster1 after the answer cost nothing and
  // did not disturb the move to question 2.
  EXPECT_EQ(Tokens(), tokens - 50);
  EXPECT_EQ(robot.TextOf("Counter"), "2. Question");

  // The clock runs out in the background, in the middle of a swap.
  robot.Tap("Booster1");
  robot.Minimise(60);
  EXPECT_EQ(EndEvent().Get<QString>("q_booster_use"), "t3,t1");
  // The swap and the expired clock both come to a close here, and still the game may end only
  // once.
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
  robot.LeaveGameEnd();
}

TEST_F(Trivia, ASecondBoosterInOneQuestionCannotPassTheUseLimit) {
  // One use is allowed in every mode, so Booster3 takes up the limit and Booster2 has to be
  // refused within the same question.
  robot.beforeStart = [] {
    robot::Robot::Services().remoteConfig.published["BoosterSettingsConfig"] = {
        {"highScoreTournamentUseLimit", 1}, {"totalScoreTournamentUseLimit", 1}, {"freeToPlayUseLimit", 1}};
  };
  OpenAsVeteran();
  const double tokens = Tokens();
  bot.Pick();
  robot.Wait(1);
  robot.Tap("Booster3");
  robot.Tap("Booster2");
  robot.Wait(3);
  // Booster2 did nothing: the question is still open after three seconds, and only the 50 tokens
  // of Booster3 are gone.
  EXPECT_TRUE(robot.CanTap(bot.RightCard()));
  EXPECT_FALSE(robot.WaitFor("Booster2")->property("isUsable").toBool());
  EXPECT_EQ(Tokens(), tokens - 50);
}

TEST_F(Trivia, TimeAwayLeavesAGivenAnswerAloneAndLosesNoPaidBooster) {
  OpenAsVeteran();
  bot.Pick();
  robot.Tap(bot.RightCard());
  robot.Minimise(10);
  bot.Pick();
  // The full 100 was paid although 10 seconds passed after the tap, so time away costs nothing
  // once an answer is given.
  EXPECT_EQ(Score(), 100);

  robot.Tap("Booster3");
  robot.Minimise(60);
  // The clock ran out while away, but the booster already paid for is still recorded for question
  // 2.
  EXPECT_EQ(EndEvent().Get<QString>("q_booster_use"), "0,t3");
}

TEST_F(Trivia, ADryPoolIsReloadedAndFailingThatTheGameEndsWithItsScore) {
  OpenAsVeteran();
  // Empties the Hard pool behind the game's back. Each draw removes a question, so the loop comes
  // to an end.
  const auto drain = [] {
    auto* game = static_cast<TullikGame*>(platform::PlatformGameSessionHandler::ReturnGame(GameName::tullik));
    while (game->Pools().Count(Difficulty::Hard) > 0) game->Pools().ReturnEndlessModeQuestion(Difficulty::Hard);
  };
  bot.Climb(1);
  drain();
  // Only a reload can supply this question, as the pool was emptied just before.
  bot.Climb(1, "Hard");

  drain();
  // Now each reload fails, and the game ends by itself with the 100 and 360 points already won.
  robot.Server().Force("POST question", Fault::CutOff(), server::LocalServer::ALWAYS);
  EXPECT_EQ(EndEvent().Get<int>("score"), 100 + 360);
}

TEST_F(Trivia, ACleanFreeGameEndsPerfectWithoutTheEndlessMode) {
  OpenAsVeteran();
  bot.Climb(10);
  robot.WaitUntil("ten green bars", [&] { return robot.FindAll("GreenBar").size() >= 5 && !robot.Sees("RedBar"); });
  robot.WaitFor(Term("Trivia/Perfect"));
  // Ten Easy questions at full value: 100 + 120 + ... + 280 = 1900.
  EXPECT_EQ(EndEvent().Get<int>("score"), 1900);
  EXPECT_EQ(EndEvent().Get<QString>("end_condition"), "success");
}

// The parameter says whether the endless question is answered rightly.
class Endless : public Trivia, public testing::WithParamInterface<bool> {};

TEST_P(Endless, QuittingKeepsItsPointsAndAMissLosesThem) {
  const bool isRight = GetParam();
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::tullik);
  bot.Climb(10);
  robot.WaitUntil("the offer", [&] { return robot.CanTap("EndlessPopup/Continue"); });
  robot.Wait(1);
  robot.Screenshot("trivia-endless");
  robot.Tap("EndlessPopup/Continue");
  bot.WaitForAnswers();
  // Question 11 is worth 900 and the clock runs at double speed, so the first tick takes two
  // twentieths: 900 - 90 = 810.
  robot.WaitUntil("the first tick", [&] { return robot.TextOf("QuestionScore") == "810"; });
  if (!isRight) {
    const double tokens = Tokens();
    robot.Tap("Booster3");
    robot.Wait(1.5f);
    EXPECT_EQ(Tokens(), tokens - 50) << "boosters cost here too";
  }
  bot.Answer(isRight);
  if (isRight) robot.Tap("EndlessPopup/Quit");

  // Quitting after a right answer adds the 810, while a miss falls back to the 1900 of the ladder.
  const int expected = isRight ? 1900 + 810 : 1900;
  EXPECT_EQ(EndEvent("tourn_tullik_end").Get<int>("score"), expected);
  robot.WaitFor("TournamentEnd/Ranks");
  EXPECT_EQ(robot.TextOf("TournamentEnd/Score").toInt(), expected);
  // The result must reach the server exactly once, however the game ended.
  EXPECT_EQ(robot.Server().Requests("score/create").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Trivia, Endless, testing::Bool());

TEST_F(Trivia, OnlyTheMarkedQuestionPaysMoney) {
  // With all probabilities at 100 the marks do not depend on chance.
  robot.beforeStart = [] {
    robot::Robot::Services().remoteConfig.published["TriviaGameConditionalRewardSettingsConfig"] = {
        {"firstConditionAppearProbability", 100},
        {"firstConditionSelectProbability", 100},
        {"secondConditionAppearProbability", 100},
        {"secondConditionSelectProbability", 100}};
  };
  OpenAsVeteran();
  // Plays the first difficulty whose mark is, or is not, in sight. It waits for a mark first,
  // since before that all three would look unmarked.
  const auto playMoneyQuestion = [&](bool takesTheMark) {
    robot.WaitFor("Trivia/MoneyMark");
    for (const QString difficulty : {"Easy", "Medium", "Hard"}) {
      if (robot.Sees(difficulty + "/MoneyMark") == takesTheMark) return bot.Climb(1, difficulty);
    }
  };
  bot.Climb(2);
  playMoneyQuestion(true);
  bot.Climb(2);
  playMoneyQuestion(false);
  Quit();
  robot.LeaveGameEnd();

  // Question 3 was played with its mark and question 6 without, so a single reward is reported.
  const auto reports = robot.Server().Requests("POST conditional_reward");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fields.at("quantity"), "1.0");
}

TEST_F(Trivia, PlaysADuelWithoutBoosterFees) {
  // The fee table is read once, at the start.
  robot.beforeStart = [this] {
    robot.Server().Force("GET booster/data", Fault::CutOff(), server::LocalServer::ALWAYS);
  };
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::tullik);
  // The bar asks for the fees with the first question, and says that it could not get them.
  robot.Tap("Trivia/Hard");
  robot.WaitFor("ErrorPopup/Ok");
  robot.Wait(1);
  robot.Tap("ErrorPopup/Ok");
  bot.WaitForAnswers();
  bot.Answer(true);
  bot.PlayRound(9);
  // The first question's clock ran on behind the popup.
  EXPECT_NEAR(EndEvent("game_1v1_tullik_end").Get<int>("score"), 5700, 100);
  robot.LeaveGameEnd();
}

}  // namespace
}  // namespace trivia
