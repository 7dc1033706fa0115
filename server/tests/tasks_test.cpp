/*
 * Plays the app against a server. A task is finished by a report, a page visit or another API
 * call, Status shows its stored row, and Claim pays it out. The helpers use the public API, while
 * some tests reach into the server to empty the wallet or complete a task. State carries over from
 * line to line within a test, so the order of calls matters.
 */
#include <QImage>
#include <set>

#include "server/core/seeds.h"
#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Tasks : public Served {
 protected:
  Json All() { return Api("POST task/all/", {{"isUserOnboarded", "false"}}).Data(); }
  Json Status(int task) { return Find(Api("GET task/status/").Data(), "task_id", task); }
  Answer Claim(int task) { return Api("PUT task/claim/", {{"taskId", std::to_string(task)}}); }
  // Whether it finished a task.
  bool Report(const char* game, const char* type) {
    const Fields form = {{"taskGame", game}, {"taskType", type}, {"isUserOnboarded", "true"}};
    return Api("PUT task/status/", form).Data().at("is_any_task_done").get<bool>();
  }
  std::string UrlOf(int task) { return Find(All(), "id", task).at("task_url").get<std::string>(); }

  // Returns a copy, since the rows are often a temporary that ends with the calling line, and a
  // JSON null when no row has the id. Tests rely on that null to tell that a task has no status.
  static Json Find(const Json& rows, const char* key, int id) {
    const Json* row = FindBy(rows, key, id);
    return row ? *row : Json();
  }
};

TEST_F(Tasks, TheExchangeChainCanBeWalkedToItsEnd) {
  SignIn();
  EXPECT_EQ(Api("GET game_settings/c2a").Data(), "C2ATASKS");
  EXPECT_EQ(Api("GET task/status/").Data(), Json::array());
  // A task without a status row can't be claimed; the report on the next line creates the row.
  EXPECT_TRUE(Claim(21).Is(Error::NotClaimable));
  EXPECT_TRUE(Report("0", "1"));
  EXPECT_EQ(Status(21), (Json{{"task_id", 21},
                              {"user_id", kit_id},
                              {"task_progress", 1},
                              {"is_task_claimed", false},
                              {"claim_reward", 0.1}}));
  EXPECT_EQ(Claim(21).Data().get<Balances>().soft_dollar, 0.1);
  EXPECT_TRUE(Claim(21).Is(Error::AlreadyClaimed));

  EXPECT_EQ(Visit(UrlOf(23) + kit_id).status, 200);
  // Task 23 has been visited by now, so the refusal comes from the unclaimed 22. Once that is
  // claimed, 23 pays without a second visit.
  EXPECT_TRUE(Claim(23).Is(Error::NotClaimable)) << "the step before it is not claimed";
  EXPECT_EQ(Claim(22).status, 200);
  EXPECT_EQ(Claim(23).status, 200);
  Api("POST wallet/link/payment_method", {{"account_id", "4711"}, {"payment_method_id", "1"}, {"institution_id", ""}});
  EXPECT_EQ(Claim(24).status, 200);

  std::string trade = UrlOf(25);
  EXPECT_THAT(Visit(trade.replace(trade.find("{0}"), 3, "tr")).body, testing::HasSubstr("ilk işlemin"));
  // Opening the trade page does not finish task 25; the transaction below does.
  EXPECT_TRUE(Claim(25).Is(Error::NotClaimable));
  EXPECT_EQ(Api("POST transactions/", {{"payment_method_id", "1"}}).Data()["requested_coin"], 1.5);
  EXPECT_EQ(Claim(25).Data().get<Balances>().soft_dollar, 1.5);
  EXPECT_EQ(Api("POST prize_wheel/spin", {{"placement_id", "0"}}).status, 200) << "the sign-up card's spin";
}

TEST_F(Tasks, JackpotTasksCountByGameAndResetWithThePlayersPeriod) {
  EXPECT_EQ(SignIn()["live_event_status"], Json::parse(R"([{"live_event_id": 0, "ends_at": "2024-05-02 12:00:00Z"}])"));
  EXPECT_TRUE(Report("1", "3"));
  // The second report finishes nothing new but still counts, hence the progress of 2 on task 8.
  EXPECT_FALSE(Report("1", "3"));
  EXPECT_EQ(Status(8)["task_progress"], 2);
  EXPECT_TRUE(Status(2).is_null());
  EXPECT_TRUE(Report("0", "2")) << "the first tournament";
  EXPECT_EQ(Claim(1).Data().get<Balances>().jackpot_tickets, 1);

  // The first period lasts 24 hours from the sign-in: a claimed task still shows after 23 hours
  // and is gone after 24.
  Wait(23h);
  EXPECT_EQ(Status(1)["is_task_claimed"], true);
  Wait(1h);
  EXPECT_TRUE(Status(1).is_null());
  EXPECT_FALSE(Status(11).is_null()) << "there is only one first tournament";
  // The second period ends at midnight, 12 hours after the first, so the next wait of 12 hours is
  // enough to clear the new progress.
  EXPECT_EQ(Find(Api("GET live_events").Data(), "id", 0)["ends_at"], "2024-05-03 00:00:00Z");
  Report("1", "3");
  Wait(12h);
  EXPECT_TRUE(Status(1).is_null());
}

TEST_F(Tasks, WheelAndPercentageTasksPayWhatTheirStatusPromised) {
  SignIn();
  Api("PUT player/link/google/", {{"email", "quill@example.com"}});
  EXPECT_EQ(Claim(401).status, 200);
  server->SetWallet({});
  server->CompleteTask(403);
  const auto promised = Status(403).at("claim_reward").get<Decimal>();
  // Claiming a wheel task pays nothing yet: the answer still shows the empty wallet, and the
  // promised amount arrives with the spin.
  EXPECT_EQ(Claim(403).Data().get<Balances>(), Balances());
  Api("POST prize_wheel/spin", {{"placement_id", "0"}});
  EXPECT_EQ(server->Wallet().soft_dollar, promised);

  server->CompleteTask(601);
  server->CompleteTask(602);
  Claim(601);
  // Emptied again, so that the total after the next claim is the reward of 602 alone.
  server->SetWallet({});
  EXPECT_EQ(Status(602)["claim_reward"], 2);
  EXPECT_EQ(Claim(602).Data().get<Balances>().soft_dollar, 2);
}

TEST_F(Tasks, AVisitCountsForTheAppendedIdOrElseForWhoeverGotTheAddress) {
  SignIn("first");
  const std::string url = UrlOf(501);
  SignIn("second");
  EXPECT_EQ(Visit(url + "nobody").status, 404);
  Visit(url + kit_id);
  EXPECT_EQ(Claim(501).status, 200);
  SignIn("first");
  // The visit with the second player's id left nothing for the first, although the first had been
  // given the address. Without an id, the same address counts for the first.
  EXPECT_TRUE(Status(501).is_null());
  Visit(url);
  EXPECT_EQ(Claim(501).status, 200);
}

TEST_F(Tasks, EveryCampaignHasItsPicturesAndTasksWhosePagesOpen) {
  SignIn();
  std::set<Json> with_tasks;
  for (const Json& task : All()) {
    with_tasks.insert(task["campaign_id"]);
    if (task["task_url"].is_null()) continue;
    const Answer page = Visit(task["task_url"].get<std::string>());
    EXPECT_EQ(page.status, 200) << task;
    // Finds a placeholder such as "{title}" that was left unfilled.
    EXPECT_THAT(page.body, testing::Not(testing::ContainsRegex("\\{[a-z]+\\}"))) << task;
  }
  for (const Json& campaign : Api("GET campaign").Data()) {
    EXPECT_TRUE(with_tasks.contains(campaign["campaign_id"])) << campaign;
    for (const char* picture : {"logo_uri", "title_image_uri"}) {
      const std::string png = Visit(campaign[picture].get<std::string>()).body;
      EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(png), "PNG").isNull()) << campaign;
    }
  }
  EXPECT_EQ(Visit(server->BaseUrl() + "pictures/badge/coin.png").content_type, "image/png");
  // In turn an unknown brand, an unknown frame and a path that leaves the folder.
  for (const char* path : {"pictures/logo/nobody.png", "pictures/none/coin.png", "pictures/../data/tasks.json"}) {
    EXPECT_EQ(Visit(server->BaseUrl() + path).status, 404) << path;
  }
}

TEST_F(Tasks, TheSurveyListsOnlyUnansweredQuestions) {
  SignIn();
  const auto answer = [&](const char* id) {
    return Api("POST survey", {{"survey_id", "1"}, {"question_id", "1"}, {"answer_id", id}}).status;
  };
  // The answer id has to match with its leading zero: "2" is refused and leaves all three
  // questions open, while "02" closes question 1.
  EXPECT_EQ(answer("2"), 400);
  EXPECT_EQ(Api("GET survey").Data().size(), 3);
  EXPECT_EQ(answer("02"), 200);
  EXPECT_EQ(Api("GET survey").Data().at(0)["question_id"], 2);
}

}  // namespace
}  // namespace server
