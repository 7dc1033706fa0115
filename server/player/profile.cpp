#include "server/player/profile.h"

#include "server/wallet/wallet.h"
#include "server/world/world.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS profiles (
    player INTEGER PRIMARY KEY, total_game_count INTEGER NOT NULL DEFAULT 0, experience INTEGER NOT NULL DEFAULT 0,
    welcomed INTEGER NOT NULL DEFAULT 0, adid TEXT, idfa TEXT, gps_adid TEXT, messaging_id TEXT);
  CREATE TABLE IF NOT EXISTS tutorial_steps (
    player INTEGER NOT NULL, step INTEGER NOT NULL, PRIMARY KEY (player, step)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS owned_avatars (
    player INTEGER NOT NULL, avatar INTEGER NOT NULL, PRIMARY KEY (player, avatar)) WITHOUT ROWID;
)";

constexpr int TUTORIAL_STEPS = 10;

// Steps not yet done are listed too, since the client can only mark the rows that it holds.
Json TutorialProgress(Request& request) {
  Json steps = Json::array();
  for (int step = 1; step <= TUTORIAL_STEPS; ++step) {
    const SqlValue done =
        request.db.Value("SELECT 1 FROM tutorial_steps WHERE player = ? AND step = ?", {request.player, step});
    steps.push_back({{"tutorial_id", step}, {"is_tutorial_done", done.Bool()}});
  }
  return steps;
}

Json RecordTutorialStep(Request& request) {
  CompleteTutorialStep(request, request.player, request.Int("tutorial_id", 1, TUTORIAL_STEPS));
  return nullptr;
}

// Those that the seed marks as owned are everybody's.
bool OwnsAvatar(Request& request, const Json& avatar) {
  return avatar.at("is_owned_by_user") == true ||
         request.db
             .Value("SELECT 1 FROM owned_avatars WHERE player = ? AND avatar = ?",
                    {request.player, avatar.at("avatar_id").get<int>()})
             .Bool();
}

Json Avatars(Request& request) {
  Json avatars = request.seeds["avatars"];
  for (Json& avatar : avatars) avatar["is_owned_by_user"] = OwnsAvatar(request, avatar);
  return avatars;
}

// For an ad avatar nothing is debited: the client has spent a credit or shown an ad by now.
Json AddAvatar(Request& request) {
  const std::int64_t id = request.Int("avatar_id");
  const Json* avatar = FindBy(request.seeds["avatars"], "avatar_id", id);
  Require(avatar != nullptr && avatar->at("iap_required") == false, Error::NotForSale);
  if (OwnsAvatar(request, *avatar)) return nullptr;
  if (avatar->at("currency").get<Currency>() == Currency::Zinto) {
    Debit(request, request.player, Currency::Zinto, avatar->at("price").get<Decimal>(), TransactionType::Buy);
  }
  request.db.Run("INSERT INTO owned_avatars VALUES (?, ?)", {request.player, id});
  return nullptr;
}

Json Details(Request& request) {
  return {{"total_game_count",
           request.db.Value("SELECT total_game_count FROM profiles WHERE player = ?", {request.player}).Int()}};
}

Json UpdateDetail(Request& request) {
  Require(request.Text("detail_key") == "total_game_count", Error::BadRequest);
  request.db.Run("UPDATE profiles SET total_game_count = ? WHERE player = ?",
                 {request.Int("detail_value", 0), request.player});
  return nullptr;
}

Json LinkAdvertisingIds(Request& request) {
  request.db.Run("UPDATE profiles SET adid = ?, idfa = ?, gps_adid = ? WHERE player = ?",
                 {request.Text("adid"), request.Text("idfa"), request.Text("gps_adid"), request.player});
  return nullptr;
}

Json LinkMessagingId(Request& request) {
  request.db.Run("UPDATE profiles SET messaging_id = ? WHERE player = ?",
                 {request.Text("firebase_app_instance_id"), request.player});
  return nullptr;
}

Json ClaimWelcomePrize(Request& request) {
  Require(request.db.Run("UPDATE profiles SET welcomed = 1 WHERE player = ? AND NOT welcomed", {request.player}) > 0,
          Error::AlreadyClaimed);
  const Json& prize = GameSetting(request, "welcome_prize");
  const auto amount = prize.at("prize_amount").get<Decimal>();
  Credit(request, request.player, prize.at("transaction_currency").get<Currency>(), amount, TransactionType::Reward);
  return {{"wallet", WalletOf(request, request.player)}, {"welcome_prize_amount", amount}};
}

Json Experience(Request& request) {
  return {{"total_experience",
           request.db.Value("SELECT experience FROM profiles WHERE player = ?", {request.player}).Int()}};
}

// Answers the increment, not the total.
Json GainExperience(Request& request) {
  const Json& points = request.seeds["experience"].at("points");
  std::int64_t gained = 0;
  for (const std::string& action : request.TextList("experience_action_types")) {
    Require(points.contains(action), Error::BadRequest);
    gained += points.at(action).get<int>();
  }
  request.db.Run("UPDATE profiles SET experience = MIN(experience + ?, ?) WHERE player = ?",
                 {gained, INT32_MAX, request.player});
  return {{"total_updated_experience", gained}};
}

}  // namespace

void CompleteTutorialStep(Context& context, PlayerId player, std::int64_t step) {
  context.db.Run("INSERT OR IGNORE INTO tutorial_steps VALUES (?, ?)", {player, step});
}

void AddProfile(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.account_made.Listen(
      [](Context& context, PlayerId player) { context.db.Run("INSERT INTO profiles (player) VALUES (?)", {player}); });

  router.Api("GET api/v1/player/tutorial_progress/", TutorialProgress);
  router.Api("POST api/v1/player/tutorial_progress/", RecordTutorialStep);
  router.Api("GET api/v1/player/avatars/", Avatars);
  router.Api("POST api/v1/player/avatars/", AddAvatar);
  router.Api("GET api/v1/player/details/", Details);
  router.Api("PUT api/v1/player/details/", UpdateDetail);
  router.Api("PUT api/v1/player/link/adid", LinkAdvertisingIds);
  router.Api("PUT api/v1/player/link/firebase_id", LinkMessagingId);
  router.Api("POST api/v1/player/welcome_prize", ClaimWelcomePrize);
  router.Api("GET api/v1/experience", Experience);
  router.Api("POST api/v1/experience", GainExperience);
  router.Api("GET api/v1/experience/level_thresholds",
             [](Request& request) { return request.seeds["experience"].at("levels"); });
}

}  // namespace server
