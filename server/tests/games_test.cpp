/*
 * Plays through tournaments, boards, boosters, questions, word pools and event logs over the
 * server's own routes. The fixture signs in once for each test, and its helpers find a running
 * session, enter it, post scores and read the boards back. Boards go by the session's name, and a
 * name ends with its session, so a test keeps the Json it fetched when it needs that session after
 * time has passed.
 */
#include <set>

#include "server/core/context.h"
#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Games : public Served {
 protected:
  // Signs in before the test body runs, so the helpers below can count on the tokens and kit_id
  // being set.
  Games() { SignIn(); }

  Json Sessions() { return Kit("GET tournament/activeAll", server_token).Data(); }

  // Finds the first running session whose name begins with the series, since the full name differs
  // from one session to the next. If there is none it throws, which ends the test with the series
  // as the message.
  Json Session(const std::string& series) {
    for (const Json& session : Sessions()) {
      if (session["name"].get<std::string>().starts_with(series)) return session;
    }
    throw std::out_of_range(series);
  }

  // Entering takes two tokens: the server token goes in a header of its own, beside the one that
  // Api sends.
  Answer Register(const Json& session) {
    return Api("POST session/register/", {{"sessionId", session["id"].dump()}},
               {{"server_token", "Bearer " + server_token}});
  }

  // Posts in the name of kit_id, which has to be the account that kit_token belongs to.
  Answer Post(const std::string& board, int score) {
    return Kit("POST score/create", kit_token,
               {{"qel_id", kit_id}, {"score", std::to_string(score)}, {"tournament_name", board}});
  }

  // The player's row on a board, which has a max_score of 0 when nothing was posted.
  Json OwnRow(const std::string& board) {
    return Kit("POST score/getHighScoreByTournamentAndUser", kit_token, {{"tournament_name", board}}).json;
  }

  // Pages count from 1. The number goes in the query and the board's name in the form.
  Json Page(const std::string& board, int page) {
    return Kit("POST score/getHighScoresByTournament?page=" + std::to_string(page), server_token,
               {{"tournament_name", board}})
        .json;
  }

  // The categories are passed on as raw text, so that a test can send text that is no valid list.
  Answer Questions(const std::string& categories, const std::string& language = "en") {
    return Api(
        "POST question",
        {{"questionsPerDifficulty", "10"}, {"categories", categories}, {"questionType", "1"}, {"language", language}});
  }
};

TEST_F(Games, EveryGameHasTournamentsOfBothTypesWithPagesOfRivals) {
  std::set<std::pair<int, int>> kinds;
  std::set<int> currencies;
  for (const Json& session : Sessions()) {
    // Pairs of game and type: 14 of them are 7 games with both types.
    kinds.emplace(session["game_id"], session["is_total"]);
    currencies.insert(session["entrance_currency"].get<int>());
    // Wire times run from the year down to the second at a fixed width, so comparing them as text
    // compares them as times.
    EXPECT_GT(session["end_time"], WireTime(now));
    EXPECT_FALSE(session["reward"]["rules"].empty());
    EXPECT_GE(server->Board(session["name"]).size(), 30U);
  }
  EXPECT_EQ(kinds.size(), 14U);
  EXPECT_THAT(currencies, testing::ElementsAre(-1, 0, 1, 3));
}

TEST_F(Games, RegistrationDebitsTheFeeInItsCurrencyOrRefuses) {
  // The four entries together take 50 zinto, 0.25 soft_dollar and the one skip_ads. What is left
  // is too little for a second entry to the last three, and each refusal names the currency that
  // ran short.
  server->SetWallet({.zinto = 60, .soft_dollar = 0.3, .skip_ads = 1});
  for (const char* series : {"bingo_sprint", "bingo_daily", "bingo_weekly", "bingo_masters"}) {
    EXPECT_EQ(Register(Session(series)).status, 200) << series;
  }
  EXPECT_EQ(server->Wallet(), (Balances{.zinto = 10, .soft_dollar = 0.05}));
  EXPECT_TRUE(Register(Session("bingo_daily")).Is(Error::NotEnoughSkipAds));
  EXPECT_TRUE(Register(Session("bingo_weekly")).Is(Error::NotEnoughTokens));
  EXPECT_TRUE(Register(Session("bingo_masters")).Is(Error::NotEnoughMoney));

  // Kept from before the wait: an hour later Session would return the successor, which is open.
  const Json sprint = Session("bingo_sprint");
  EXPECT_EQ(Api("POST session/register/", {{"sessionId", sprint["id"].dump()}}, {{"server_token", "old"}}).status, 401);
  Wait(1h);
  EXPECT_TRUE(Register(sprint).Is(Error::TournamentClosed));
}

TEST_F(Games, BoardsKeepTheBestOrTheSum) {
  const std::string best = Session("tullik_daily")["name"];
  const std::string total = Session("tullik_weekly")["name"];
  EXPECT_EQ(OwnRow(best)["max_score"], 0);
  for (const std::string& board : {best, total, {"jackpot"}}) {
    // The best of these is 900 and the sum is 700 + 900 + 800 = 2400. The -50 is answered with 200
    // but counts for nothing, or the sum would be 2350. The jackpot board adds up as well.
    for (const int score : {700, 900, 800, -50}) EXPECT_EQ(Post(board, score).status, 200);
  }
  EXPECT_EQ(OwnRow(best)["max_score"], 900);
  EXPECT_EQ(OwnRow(total)["max_score"], 2400);
  EXPECT_EQ(OwnRow("jackpot")["max_score"], 2400);

  // The sum is now 2147486047, beyond 32 bits. The server keeps it whole, while the row sent to
  // the client stops at 2147483647.
  Post(total, INT32_MAX);
  EXPECT_EQ(OwnRow(total)["max_score"], INT32_MAX);
  EXPECT_EQ(server->Board(total).front().score, INT32_MAX + std::int64_t{2400});

  const std::string other = kit_id;
  SignIn("cheat");
  // The token now belongs to cheat while kit_id names the earlier account, so the score has to be
  // refused.
  kit_id = other;
  EXPECT_EQ(Post(best, 1).status, 400);
}

TEST_F(Games, PagesAreSortedStableAndShowTheCurrentProfile) {
  const std::string board = Session("bolvo_daily")["name"];
  Post(board, 1000);
  // The name holds a quote and a bracket, which have to come back as plain text. It is set after
  // the score was posted, so a row that had stored the name at posting would fail below.
  Kit("POST user/update", kit_token, {{"display_name", "Ada'); DROP"}, {"is_onboarded", "0"}});
  Kit("POST user/update", kit_token, {{"avatar_id", "23"}});
  EXPECT_EQ(Kit("POST user/update", kit_token, {{"avatar_id", "72"}}).status, 400);
  EXPECT_EQ(Kit("POST user/update", kit_token, {{"display_name", " "}, {"is_onboarded", "0"}}).status, 400);
  const Json first = Page(board, 1);
  // The rivals have to keep their names, scores and order over a restart, or the page would
  // differ.
  Restart();
  EXPECT_EQ(Page(board, 1), first);

  std::vector<Json> rows;
  for (int page = 1; page <= first["total_page"]; ++page)
    std::ranges::copy(Page(board, page)["data"], std::back_inserter(rows));
  EXPECT_EQ(first["data"].size(), 10U);
  EXPECT_EQ(first["total_item"], rows.size());
  EXPECT_TRUE(
      std::ranges::is_sorted(rows, std::greater<>(), [](const Json& row) { return row["max_score"].get<int>(); }));
  const Json own = OwnRow(board);
  // Ranks count from 1 and rows from 0. The row found by rank among the pages must equal the one
  // fetched for the player alone.
  EXPECT_EQ(rows.at(own["rank"].get<std::size_t>() - 1), own);
  EXPECT_EQ(own["user"],
            Json({{"qel_id", kit_id}, {"name", "Ada'); DROP"}, {"avatar_id", 23}, {"is_verified", false}}));
  EXPECT_EQ(Page("nobody's", 1)["data"], Json::array());
}

TEST_F(Games, AnEndedSessionPaysOnceAndItsSuccessorHasANewName) {
  // Starts from nothing, so that a prize paid too early shows at once.
  server->SetWallet({});
  const Json ended = Session("bolvo_sprint");
  ASSERT_EQ(ended["end_time"], "2024-05-01 12:15:00Z");
  // Has to be the top score, because the payment is compared with the first reward rule below.
  Post(ended["name"], 1'000'000);
  // One second before the end, at 12:14:59, nothing may have been paid.
  Wait(15min - 1s);
  EXPECT_EQ(server->Wallet(), Balances{});

  Wait(45min);
  const Json next = Session("bolvo_sprint");
  EXPECT_NE(next["name"], ended["name"]);
  EXPECT_EQ(next["end_time"], "2024-05-01 13:15:00Z");
  EXPECT_EQ(OwnRow(next["name"])["max_score"], 0);
  // A late score is accepted without complaint but must not bring a second payment, and neither
  // must the restart. The history below has to hold a single entry.
  EXPECT_EQ(Post(ended["name"], 2'000'000).status, 200);
  Restart();
  const Json history = Api("GET wallet/soft_dollar/history?page=1&pageSize=10").Data();
  ASSERT_EQ(history.size(), 1U);
  EXPECT_EQ(history[0]["transaction_amount"], ended["reward"]["rules"][0]["soft_dollar"]);
  EXPECT_EQ(history[0]["transaction_type"], 8);
}

TEST_F(Games, BoosterCostsItsListedFee) {
  const Json boosters = Api("GET booster/data").Data();
  ASSERT_EQ(boosters.size(), 3U);
  // Exactly the fee of the second booster, so that buying tier 2 leaves 0 and even tier 1 is then
  // out of reach. There are three tiers, so 4 is not for sale.
  server->SetWallet({.zinto = boosters[1]["usage_fee"].get<Decimal>()});
  EXPECT_EQ(Api("POST booster", {{"booster_tier", "2"}}).Data()["zinto"], 0);
  EXPECT_TRUE(Api("POST booster", {{"booster_tier", "1"}}).Is(Error::NotEnoughTokens));
  EXPECT_TRUE(Api("POST booster", {{"booster_tier", "4"}}).Is(Error::NotForSale));
}

TEST_F(Games, QuestionsCoverEachCategoryAndGoRoundTheBank) {
  std::set<int> seen;
  for (int fetch = 0; fetch < 3; ++fetch) {
    std::map<std::pair<std::string, int>, int> counts;
    for (const Json& question : Questions("null").Data()) {
      // Each fetch brings 2 questions for each of the 13 × 3 pairs, 78 in all. Three fetches use 6
      // of each pair, the least that the bank must hold, so no question may come twice.
      EXPECT_TRUE(seen.insert(question["id"].get<int>()).second) << question;
      EXPECT_THAT(question["answers"].get<std::string>(), testing::MatchesRegex("[{][^,]+,[^ ,][^,]*,[^ ,][^,]*[}]"));
      ++counts[{question["category"], question["difficulty"]}];
    }
    EXPECT_EQ(counts.size(), 13U * 3);
    EXPECT_THAT(counts, testing::Each(testing::Pair(testing::_, 2)));
  }

  // The unknown category is passed over beside a known one. Art alone gives the full 10 for each
  // of the 3 difficulties, hence 30.
  const Json narrow = Questions(R"(["Art","Unheard of"])", "tr").Data();
  EXPECT_EQ(narrow.size(), 30U);
  for (const Json& question : narrow) EXPECT_EQ(question["category"], "Art");
  // Refused are text that is not JSON, a list of numbers, a list with no known category, and
  // brackets nested 50,000 deep, which must end in an answer and not in a crash.
  for (const std::string& categories : {std::string("Art"), {"[1]"}, {R"(["Unheard of"])"}, std::string(50'000, '[')}) {
    EXPECT_EQ(Questions(categories).status, 400);
  }
}

TEST_F(Games, WordPoolsComeByLanguageWithAFallback) {
  const auto words = [&](const char* language) {
    return Kit("POST word/all", server_token, {{"language", language}}).json["words"];
  };
  EXPECT_GT(words("tr").size(), 1000U);
  EXPECT_NE(words("tr"), words("en"));
  // A language without a pool gets the English words, even when its name looks like a path.
  EXPECT_EQ(words("../xx"), words("en"));
}

TEST_F(Games, ALongEventLogIsKeptAsItCame) {
  std::string log;
  while (log.size() < 50'000) log += R"({"e":"d","ts":"1,5 & more"},)";
  EXPECT_EQ(Send("POST api/v1/event/log", {{"Authorization", "Bearer " + kit_token}},
                 {{"game_id", "6"}, {"qel_id", kit_id}, {"data", log}, {"score", "120"}})
                .status,
            200);
  // Reads the stored row directly. The quotes, commas, spaces and ampersands must have come
  // through the form encoding unchanged, and nothing may have been cut off.
  server->Transact([&](Context& context) { EXPECT_EQ(context.db.Value("SELECT data FROM event_logs").Text(), log); });
}

}  // namespace
}  // namespace server
