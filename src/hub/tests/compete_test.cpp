/*
 * Drives the leaderboard, tournaments, profile and survey, partly by calling functions with tables
 * of values and otherwise through a robot that taps through the running app against a local
 * server. Forced or edited server answers are set up before the step that requests them, since
 * they decide what the page then shows. Checks read the visible texts, the events sent and the
 * stored preferences.
 */
#include <gmock/gmock.h>

#include "backend/api/zinto_client_api.h"
#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/leaderboard/leaderboard_rules.h"
#include "hub/tournaments/tournament_texts.h"
#include "platform/tournaments/tournament_manager.h"
#include "tests/robot/robot.h"
#include "tests/robot/sight.h"

namespace hub {
namespace {

using engine::Json;
using robot::Robot;
using robot::Term;
using server::Fault;

TEST(TournamentTexts, TimeLeftTurnsToDaysBeyondAFullDay) {
  robot::Rig rig;
  rig.Start();
  // Exactly 86400 seconds still read as 24 hours, and anything beyond is cut to whole days: 266400
  // / 86400 is 3.08, which gives 3 Days. Fractions of a second are dropped, so 86399.9 does not
  // round up to a full day.
  const std::pair<double, const char*> cases[] = {{545, "00:09:05"},  {86399.9, "23:59:59"}, {86400, "24:00:00"},
                                                  {86400.5, "1 Day"}, {90000, "1 Day"},      {266400, "3 Days"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeLeftText(seconds, "DailyRewardsDayText"), text);
}

TEST(LeaderboardRules, TheOwnRowIsPinnedOnlyWhileItIsOutOfView) {
  // Rank 20 lies 16 * 129 + 420 = 2484 down the list. The half pixel that PinFor adds moves both
  // edges: 1897.5 just leaves Bottom and 2484 just enters Top. The negative offset is the list
  // pulled beyond its start.
  const struct {
    int rank;
    qreal offset;
    Pin pin;
  } cases[] = {{20, 1897, Pin::Bottom}, {20, 1897.5, Pin::None}, {20, 2483.5, Pin::None}, {20, 2484, Pin::Top},
               {4, -50, Pin::None},     {4, 420, Pin::Top},      {2, 0, Pin::None},       {0, 900, Pin::None}};
  for (const auto& [rank, offset, pin] : cases) EXPECT_EQ(PinFor(rank, offset), pin) << rank << " at " << offset;
  // The fox takes two UTF-16 units but counts as one character, so nine letters remain beside it
  // before the two dots.
  EXPECT_EQ(BoardName("🦊bcdefghijkl"), "🦊bcdefghij..");
}

// One board entry as the server sends it. Scores fall as the rank grows, so rank 20 has 980
// points, and every fourth player is verified.
Json Row(int rank, const QString& name) {
  return {{"qel_id", std::to_string(rank)},
          {"max_score", 1000 - rank},
          {"rank", rank},
          {"user", {{"name", name.toStdString()}, {"avatar_id", rank}, {"is_verified", rank % 4 == 0}}}};
}

TEST(Tournaments, AreLockedUntilTheGameWasPlayedTwice) {
  Robot robot;
  robot.StartAsVeteran(1);
  robot.Tap("BottomBar/Tournament");
  robot.Wait(1);
  robot.Screenshot("tournaments-locked");
  EXPECT_FALSE(robot.Sees("TournamentCard/Info"));
  robot.Tap("TournamentCard");
  robot.WaitFor("EntryPanel");
}

TEST(Tournaments, ABoardPagesAsItIsScrolledAndALateAnswerLandsNowhere) {
  Robot robot;
  robot.StartAsVeteran();
  robot.Tap("BottomBar/Tournament");
  robot.Tap("Carousel/Right");
  robot.Wait(1);
  robot.Screenshot("tournaments");
  // The prize is the sum of the money of all ranks.
  EXPECT_TRUE(robot.Sees(robot::Text("$10")));
  EXPECT_EQ(robot.Events().Last("pltf_tourn_carousel").Get<QString>("swipe_direction"), "right");

  // An arrow pressed while a swipe still turns the carousel is ignored, or the icons would end on the wrong slots.
  const int turns = robot.Events().Count("pltf_tourn_carousel");
  const QPointF carousel = robot.CentreOf("Carousel");
  // Dragging to the right turns the carousel left; a single further event in spite of the arrow
  // shows that the arrow did nothing.
  robot.Drag(carousel - QPointF(200, 0), carousel + QPointF(200, 0));
  robot.TapAt(robot.CentreOf("Carousel/Right"));
  robot.Wait(1);
  EXPECT_EQ(robot.Events().Count("pltf_tourn_carousel"), turns + 1);
  EXPECT_EQ(robot.Events().Last("pltf_tourn_carousel").Get<QString>("swipe_direction"), "left");

  // The board's answer is held until the page has been left, then let go. The next opening must
  // end in the no-score view, untouched by that late answer.
  robot.Server().Force("score/getHighScoresByTournament", Fault::Hold());
  robot.Tap("TournamentCard");
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("TournamentPage/Back"));
  robot.Back();
  robot.Server().Release();
  robot.Tap("TournamentCard");
  robot.WaitFor(Term("Leaderboard/NoScoreTitle"));
  robot.Wait(1);
  robot.Screenshot("tournament-no-score");
  robot.Tap("TournamentPage/Back");

  for (int page = 1; page <= 4; ++page) {
    Json rows = Json::array();
    // Pages hold ten ranks and the last is short: page 4 runs from 31 to 35.
    for (int rank = page * 10 - 9; rank <= std::min(35, page * 10); ++rank)
      rows.push_back(Row(rank, "<b>Rival" + QString::number(rank) + "xx"));
    // The second page fails once.
    if (page == 2) robot.Server().Force("score/getHighScoresByTournament", Fault::Garble());
    robot.Server().Force("score/getHighScoresByTournament",
                         Fault::Answer(200, Json{{"current_page", page}, {"total_page", 4}, {"data", rows}}.dump()));
  }
  // Rank 20 is not among the ten rows of the first page, so the own row starts out pinned.
  robot.Server().Force("score/getHighScoreByTournamentAndUser", Fault::Answer(200, Row(20, "me").dump()));
  robot.Tap("TournamentCard");
  robot.WaitFor("PinnedRow");
  robot.Wait(1);
  robot.Screenshot("tournament-board");
  // The name has eleven characters, so ten stay and two dots follow. Its tag must appear as plain
  // text.
  EXPECT_TRUE(robot.Sees(robot::Text("<b>Rival1x")) || robot.Sees(robot::Text("<b>Rival1x..")));

  const QPointF middle = robot.CentreOf("Leaderboard");
  const auto pageRequests = [&] { return robot.Server().Requests("score/getHighScoresByTournament").size(); };
  const std::size_t beforePaging = pageRequests();
  // Stops at the first new request, so that the failed page can be looked at before a retry.
  for (int drag = 0; drag < 10 && pageRequests() == beforePaging; ++drag)
    robot.Drag(middle + QPointF(0, 200), middle - QPointF(0, 200));
  robot.Wait(1);
  // The failed page no longer shows that it loads, and the next scroll to the end asks for it again.
  EXPECT_FALSE(robot.Find("Leaderboard")->property("isLoadingNextPage").toBool());
  robot.Screenshot("tournament-board-failed-page");
  for (int drag = 0; drag < 30 && !robot.Sees(robot::Text("35.")); ++drag)
    robot.Drag(middle + QPointF(0, 200), middle - QPointF(0, 200));
  robot.Wait(2);
  EXPECT_TRUE(robot.Sees(robot::Text("35.")));
  EXPECT_LT(robot.CentreOf("PinnedRow").y(), middle.y());

  // The rows that the list set aside for scrolling go with the board once it is left.
  const QPointer<QQuickItem> ranks = robot.Find("Leaderboard/Ranks");
  // QML appends a suffix to the class names of its types, so only the start is compared.
  const auto rows = [&] {
    const auto* content = ranks->property("contentItem").value<QQuickItem*>();
    return std::ranges::count_if(content->childItems(), [](const QQuickItem* item) {
      return QString(item->metaObject()->className()).startsWith("TournamentUserElement");
    });
  };
  EXPECT_GT(rows(), 0);
  robot.Tap("TournamentPage/Back");
  robot.Wait(1);
  // The list itself must survive, or counting its rows would read a deleted item.
  ASSERT_TRUE(ranks);
  EXPECT_EQ(rows(), 0);
}

TEST(Tournaments, SpeakTurkish) {
  Robot robot;
  robot.StartAsVeteran();
  engine::terms::SetLanguage("Turkish");
  robot.Tap("BottomBar/Tournament");
  robot.Wait(1);
  robot.Screenshot("tournaments-tr");
  const QStringList texts = robot.AllTexts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const QString& text) { return text.endsWith(" Gün"); }));

  // Opened again, the tab starts at the top of its cards.
  const QPointF cards = robot.CentreOf("TournamentsPage/Cards");
  robot.Drag(cards + QPointF(0, 300), cards - QPointF(0, 300));
  robot.Wait(1);
  const QQuickItem* list = robot.Find("TournamentsPage/Cards");
  // Proves that the list has moved, without which the zero below would mean nothing. originY is
  // subtracted because a list view may shift the origin of its content.
  ASSERT_GT(list->property("contentY").toReal() - list->property("originY").toReal(), 1);
  robot.Tap("BottomBar/Games");
  robot.Tap("BottomBar/Tournament");
  EXPECT_EQ(list->property("contentY").toReal() - list->property("originY").toReal(), 0);
  robot.Tap("TournamentCard");
  robot.WaitFor(Term("Leaderboard/NoScoreTitle"));
  robot.Wait(1);
  robot.Screenshot("tournament-no-score-tr");
  robot.Tap("TournamentPage/Back");
  robot.Tap("TopBar/Profile");
  robot.Wait(1);
  robot.Screenshot("profile-tr");
  robot.Tap("ChangeAvatar");
  robot.Wait(1);
  robot.Screenshot("avatars-tr");
}

TEST(Profile, KeepsANewNameAndABoughtAvatar) {
  Robot robot;
  robot.StartAsVeteran();
  robot.Tap("TopBar/Profile");
  robot.Tap("NameField");
  for (int i = 0; i < 30; ++i) robot.PressKey(Qt::Key_Backspace);
  // 27 characters, one more than the profile field shows; the top bar gives them whole.
  robot.Type("abcdefghijklmnopqrstuvwxyz!");
  robot.PressKey(Qt::Key_Return);
  robot.WaitFor(robot::Text("abcdefghijklmnopqrstuvwxyz..."));
  robot.Screenshot("profile");

  robot.Tap("ChangeAvatar");
  // The price is the last word of the tile's text. Exactly 20 tokens are left after buying, which
  // the top bar is checked for at the end.
  const double price = robot.TextOf("Avatar5").section(' ', -1).toDouble();
  robot.Server().SetWallet({.zinto = price + 20});
  robot.Tap("Avatar5");
  robot.Wait(1);
  robot.Screenshot("avatars");
  robot.Tap("AvatarPage/Save");
  EXPECT_EQ(robot.Events().Last("pltf_profil_avatar_change").Get<QString>("acquire_type"), "owned");
  EXPECT_EQ(foundation::PlayerPrefsManager::UserAvatarIndex(), 5);

  // A preview that was not saved is forgotten.
  robot.Tap("ChangeAvatar");
  robot.Tap("Avatar1");
  EXPECT_FALSE(robot.CanTap("Avatar6"));

  // An ad that was not watched can be tried again.
  auto& ad = Robot::Services().ads.prompt;
  ad.automatic = sdk::local::AdAnswer::Abandoned;
  robot.Tap("Avatar9");
  robot.Wait(1);
  ad.automatic = sdk::local::AdAnswer::Watched;
  robot.Tap("Avatar9");
  robot.Wait(1);
  EXPECT_EQ(robot.TextOf("Preview"), robot.TextOf("Avatar9"));
  robot.Tap("AvatarPage/Back");
  // Reopening resets the preview, so Save returns early and leaves the page open for the Back tap
  // that follows.
  robot.Tap("ChangeAvatar");
  robot.Tap("AvatarPage/Save");
  EXPECT_EQ(foundation::PlayerPrefsManager::UserAvatarIndex(), 5);
  robot.Tap("AvatarPage/Back");
  robot.Tap("ProfilePage/Back");
  EXPECT_EQ(robot.TextOf("TopBar/Tokens"), "20");
  EXPECT_EQ(robot.TextOf("TopBar/UserName"), "abcdefghijklmnopqrstuvwxyz!");
}

TEST(Survey, ResumesWhereItWasClosedAndFitsItsRowsToEachQuestion) {
  Robot robot;
  // Two ids on the first question limit it to two answers, and the third gets texts that the robot
  // can tap by name.
  robot.Server().EditSeed("survey", [](nlohmann::json& questions) {
    questions[0]["answer_ids"] = "01,02";
    questions[2]["answers"] = "NewGames,MoreBrands";
  });
  robot.StartAsVeteran();
  robot.Tap("SurveyCard");
  robot.WaitFor("Survey/Answer");
  EXPECT_EQ(robot.FindAll("Survey/Answer").size(), 2u);
  robot.Tap("Survey/Answer");
  robot.Tap("Survey/Close");
  robot.Tap("SurveyCard");
  robot.WaitFor(Term("Survey/PlayTime"));
  robot.Wait(1);
  robot.Screenshot("survey");
  EXPECT_EQ(robot.FindAll("Survey/Answer").size(), 3u);

  robot.Tap(Term("Survey/Evening"));
  robot.Tap(Term("Survey/MoreBrands"));
  robot.WaitUntilGone("Survey");
  robot.WaitUntilGone("SurveyCard");
  EXPECT_EQ(robot.Events().Count("pltf_survey_completed"), 3);
  EXPECT_EQ(robot.Events().Last("pltf_survey_completed").Get<QString>("answer"), "08");
}

TEST(Survey, ClosesWithTheInputOnWhenItFindsNoQuestion) {
  Robot robot;
  robot.StartAsVeteran();
  // An empty list makes the panel close by itself. The input must be on again, and a second tap is
  // answered with questions.
  robot.Server().Force("GET survey", Fault::Answer(200, R"({"code":200,"data":[],"status":"success"})"));
  robot.Tap("SurveyCard");
  robot.WaitUntilGone("Survey");
  EXPECT_TRUE(engine::input::IsOpen(engine::input::Gate::App));
  robot.Tap("SurveyCard");
  robot.WaitFor("Survey/Answer");
}

}  // namespace
}  // namespace hub
