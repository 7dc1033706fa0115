/*
 * Keeps the players' scores by board and mixes them with made-up rivals into ranked standings.
 * OpenBoard stores a board's terms and its rival seed once; Standings then rebuilds the rivals
 * from that seed, adds the stored scores, sorts and ranks them. The page and the single row sent
 * to the client are both cut from that full list, so their ranks agree. PostScore writes only the
 * score and leaves ranking to the next reading.
 */
#include "server/games/leaderboards.h"

#include <algorithm>
#include <cmath>

#include "server/accounts/players.h"

namespace server {
namespace {

// Rivals are not stored: a board keeps the seed from which they are made up alike at every reading.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS boards (
    name TEXT PRIMARY KEY, adds_scores INTEGER NOT NULL, rival_seed INTEGER NOT NULL, rival_count INTEGER NOT NULL,
    rival_low INTEGER NOT NULL, rival_high INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY, board TEXT NOT NULL, player INTEGER NOT NULL, score INTEGER NOT NULL,
    UNIQUE (board, player));
)";

constexpr char JACKPOT_BOARD[] = "jackpot";
constexpr std::int64_t PAGE_SIZE = 10;

// The jackpot's board has no tournament to open it.
std::optional<Row> FindBoard(Context& context, const std::string& name) {
  // Runs at every lookup, but the insert is ignored once the board exists, so the first rival seed
  // stays.
  if (name == JACKPOT_BOARD) OpenBoard(context, name, true, context.seeds["rivals"].at("jackpot"));
  return context.db.FirstRow("SELECT * FROM boards WHERE name = ?", {name});
}

// The result depends on the order of the draws: one shuffle, then one fraction for each rival.
// Another draw in between, or a reordered list of people, would change the rivals on boards that
// are already open.
std::vector<Standing> Rivals(Context& context, const Row& board) {
  const Json& people = context.seeds["rivals"].at("people");
  std::vector<const Json*> entrants;
  for (const Json& person : people) entrants.push_back(&person);
  Random random(static_cast<std::uint64_t>(board["rival_seed"].Int()));
  random.Shuffle(entrants);
  // The cap keeps resize from growing the list, which would fill it up with null pointers.
  entrants.resize(std::min(entrants.size(), static_cast<std::size_t>(board["rival_count"].Int())));

  // Each rival draws from a slice of the range of its own, and the square makes the field thin out towards the top.
  const std::int64_t low = board["rival_low"].Int();
  const auto span = static_cast<double>(board["rival_high"].Int() - low);
  std::vector<Standing> rivals;
  for (const Json* person : entrants) {
    // With 4 rivals, low 100 and high 1100, the third one drawing 0.5 gets a skill of (2 + 0.5) /
    // 4 = 0.625, and a score of 100 + 1000 * 0.390625, rounded to 491.
    const double skill =
        (static_cast<double>(rivals.size()) + random.Fraction()) / static_cast<double>(entrants.size());
    const auto name = person->at("name").get<std::string>();
    rivals.push_back({.kit_id = "rival-" + name,
                      .name = name,
                      .avatar_id = person->at("avatar_id").get<int>(),
                      .is_verified = person->value("is_verified", false),
                      .score = low + std::llround(span * skill * skill)});
  }
  return rivals;
}

// The rank stays 0 here; Standings sets it after sorting.
Standing ToStanding(const Row& player, std::int64_t score) {
  return {.player = player["id"].Int(),
          .kit_id = player["kit_id"].Text(),
          .name = player["display_name"].Text(),
          .avatar_id = static_cast<int>(player["avatar_id"].Int()),
          .is_verified = player["is_verified"].Bool(),
          .score = score};
}

Json ToJson(const Standing& standing) {
  return {{"qel_id", standing.kit_id},
          {"max_score", std::min<std::int64_t>(standing.score, INT32_MAX)},  // A sum may outgrow the client's integer.
          {"rank", standing.rank},
          {"user",
           {{"qel_id", standing.kit_id},
            {"name", standing.name},
            {"avatar_id", standing.avatar_id},
            {"is_verified", standing.is_verified}}}};
}

// Needs no registration, and a game that outlasts its tournament may still report.
Json PostScore(Request& request) {
  request.RequireSignedFields({"qel_id", "score", "tournament_name"});
  RequireOwnKitId(request);
  const std::string name = request.Text("tournament_name");
  const std::optional<Row> board = FindBoard(request, name);
  Require(board.has_value(), Error::NotFound);

  // A negative score counts as 0, so a post cannot lower a sum.
  const std::int64_t posted = std::max<std::int64_t>(request.Int("score"), 0);
  const std::int64_t kept =
      request.db.Value("SELECT score FROM scores WHERE board = ? AND player = ?", {name, request.player}).Int();
  // With 300 kept and 50 posted, an adding board comes to 350; any other board compares the 50
  // with the 300 and keeps the 300.
  const std::int64_t score = (*board)["adds_scores"].Bool() ? kept + posted : posted;
  if (score > kept) {
    // Replacing deletes the old row and inserts one with a new id above the others. Standings
    // reads by id, so of equal scores the one reached first stays ahead.
    request.db.Run("REPLACE INTO scores (board, player, score) VALUES (?, ?, ?)", {name, request.player, score});
  }
  return KitSuccess();
}

std::vector<Standing> RequestedStandings(Request& request) {
  request.RequireSignedFields({"tournament_name"});
  return Standings(request, request.Text("tournament_name"));
}

Json Page(Request& request) {
  const std::vector<Standing> standings = RequestedStandings(request);
  const std::int64_t page = request.Int("page", 1);
  Json rows = Json::array();
  for (const Standing& standing : standings) {
    // Rank 11 gives 10 / 10 = 1 and so falls on page 2. A page outside the range comes back with
    // no rows rather than an error.
    if ((standing.rank - 1) / PAGE_SIZE == page - 1) rows.push_back(ToJson(standing));
  }
  // 21 standings make (21 + 9) / 10 = 3 pages; an empty board still reports one page.
  return {{"current_page", page},
          {"item_count", rows.size()},
          {"total_page", std::max<std::int64_t>((std::ssize(standings) + PAGE_SIZE - 1) / PAGE_SIZE, 1)},
          {"total_item", standings.size()},
          {"data", rows}};
}

// Having no score is no error: that would leave the client's board loading for ever.
Json OwnRow(Request& request) {
  for (const Standing& standing : RequestedStandings(request)) {
    if (standing.player == request.player) return ToJson(standing);
  }
  return ToJson(ToStanding(request.db.FirstRow("SELECT * FROM players WHERE id = ?", {request.player}).value(), 0));
}

}  // namespace

// The seed is drawn at each call but stored only by the first one for a name; later calls leave
// the terms and the rivals as they were.
void OpenBoard(Context& context, const std::string& name, bool adds_scores, const Json& rivals) {
  context.db.Run("INSERT OR IGNORE INTO boards VALUES (?, ?, ?, ?, ?, ?)",
                 {name, adds_scores, context.random.Between(0, INT32_MAX), rivals.at("count").get<int>(),
                  rivals.at("low").get<int>(), rivals.at("high").get<int>()});
}

std::vector<Standing> Standings(Context& context, const std::string& name) {
  const std::optional<Row> board = FindBoard(context, name);
  if (!board) return {};
  // Rivals go in before the players, and the stable sort keeps that order among equals, so a rival
  // stands ahead of a player with the same score.
  std::vector<Standing> standings = Rivals(context, *board);
  for (const Row& row : context.db.Rows(
           "SELECT players.*, score FROM scores JOIN players ON players.id = player WHERE board = ? ORDER BY scores.id",
           {name})) {
    standings.push_back(ToStanding(row, row["score"].Int()));
  }
  std::ranges::stable_sort(standings, std::greater<>(), &Standing::score);
  // Equal scores do not share a rank: 50, 50 and 40 become 1, 2 and 3.
  for (int rank = 0; Standing & standing : standings) standing.rank = ++rank;
  return standings;
}

void AddLeaderboards(Router& router) {
  router.Schema(SCHEMA);
  router.Kit("POST api/v1/score/create", Bearer::Player, PostScore);
  router.Kit("POST api/v1/score/getHighScoresByTournament", Bearer::Server, Page);
  router.Kit("POST api/v1/score/getHighScoreByTournamentAndUser", Bearer::Player, OwnRow);
}

}  // namespace server
