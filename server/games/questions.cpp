/*
 * Deals each player trivia questions by difficulty and category, going round the bank in an order
 * of their own. The table keeps a seed and a position for each player; every request reshuffles
 * the piles from that seed and takes the next stretch from each. The dealt questions are then
 * mixed, turned into the client's form, and the position is moved on.
 */
#include "server/games/questions.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/games/language.h"

namespace server {
namespace {

// The client keeps every question that it is sent, so each player goes round the bank in an order of their own.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS question_rotations (
    player INTEGER PRIMARY KEY, seed INTEGER NOT NULL, dealt INTEGER NOT NULL DEFAULT 0);
)";

constexpr int HARDEST = 3;
constexpr std::int64_t MAX_PER_DIFFICULTY = 200;
constexpr std::int64_t MIN_PER_DIFFICULTY = 10;  // With fewer, the game declines to open.
constexpr std::int64_t MIN_PER_CATEGORY = 2;     // The change-question booster needs a second one.

using Pile = std::vector<const Json*>;

// One pile for each category. No categories means all of them.
std::map<std::string, Pile> PilesOf(const Json& bank, int difficulty, const std::vector<std::string>& categories) {
  // The map sorts by category name, so the piles are shuffled in the same order each time. The
  // pointers lead into the bank, which must outlive the piles.
  std::map<std::string, Pile> piles;
  for (const Json& question : bank) {
    const auto& category = question.at("category").get_ref<const std::string&>();
    if (question.at("difficulty") == difficulty &&
        (categories.empty() || std::ranges::count(categories, category) > 0)) {
      piles[category].push_back(&question);
    }
  }
  return piles;
}

// The correct answer is reported as index 0, so the bank has to list it first. The answers go out
// as one text in braces, such as "{a,b,c}".
Json ToJson(const Json& question, std::int64_t type) {
  const auto answers = question.at("answers").get<std::vector<std::string>>();
  return {{"id", question.at("id")},
          {"answer_count", answers.size()},
          {"correct_answer", 0},
          {"question_type", type},
          {"question", question.at("question")},
          {"answers", fmt::format("{{{}}}", fmt::join(answers, ","))},
          {"difficulty", question.at("difficulty")},
          {"category", question.at("category")}};
}

Json DealQuestions(Request& request) {
  // A missing count or 0 becomes 10, and 500 becomes 200.
  const std::int64_t wanted =
      std::clamp(request.Int("questionsPerDifficulty", 0), MIN_PER_DIFFICULTY, MAX_PER_DIFFICULTY);
  const std::vector<std::string> categories = request.TextList("categories");
  const std::int64_t type = request.Int("questionType", 0, 1);
  const Json& bank = request.seeds["questions/" + ContentLanguage(request)];

  // Only a player's first request stores a seed; later ones leave the row alone.
  request.db.Run("INSERT OR IGNORE INTO question_rotations (player, seed) VALUES (?, ?)",
                 {request.player, request.random.Between(0, INT32_MAX)});
  const Row rotation =
      request.db.FirstRow("SELECT * FROM question_rotations WHERE player = ?", {request.player}).value();
  // Starting afresh from the stored seed repeats the same shuffles for the same bank and
  // categories, so a position means the same question next time.
  Random own_order(static_cast<std::uint64_t>(rotation["seed"].Int()));
  const std::int64_t first = rotation["dealt"].Int();

  Json questions = Json::array();
  std::int64_t per_pile = 0;
  for (int difficulty = 1; difficulty <= HARDEST; ++difficulty) {
    auto piles = PilesOf(bank, difficulty, categories);
    if (piles.empty()) throw Refusal(Error::BadRequest, "There are no questions in these categories.");
    // Rounded up: 10 wanted from 4 piles makes 3 each, 12 in all. From 20 piles it would be 1
    // each, which is raised to 2.
    per_pile = std::max((wanted + std::ssize(piles) - 1) / std::ssize(piles), MIN_PER_CATEGORY);
    Pile hand;
    for (auto& [category, pile] : piles) {
      own_order.Shuffle(pile);
      // The stretch wraps round the pile: from position 3 in a pile of 5, three turns take indexes
      // 3, 4 and 0.
      for (std::int64_t turn = first; turn < first + per_pile; ++turn) {
        hand.push_back(pile[static_cast<std::size_t>(turn) % pile.size()]);
      }
    }
    // Mixes the categories with the shared generator, so that the player's own one is drawn on for
    // the piles alone.
    request.random.Shuffle(hand);
    for (const Json* question : hand) questions.push_back(ToJson(*question, type));
  }
  // Written after the last difficulty, so a refusal above leaves the position unmoved.
  request.db.Run("UPDATE question_rotations SET dealt = ? WHERE player = ?", {first + per_pile, request.player});
  return questions;
}

}  // namespace

void AddQuestions(Router& router) {
  router.Schema(SCHEMA);
  router.Api("POST api/v1/question", DealQuestions);
}

}  // namespace server
