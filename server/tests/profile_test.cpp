/*
 * Checks what a signed-in player keeps on the server: tutorial steps, avatars, the welcome prize,
 * experience and details. The tests send an action, often twice or with a bad value, and then read
 * the list or the wallet to see that it counted once or not at all.
 */
#include "server/core/seeds.h"
#include "server/tests/served.h"

namespace server {
namespace {

class Profile : public Served {
 protected:
  Profile() { SignIn(); }
};

TEST_F(Profile, TutorialListsAllStepsForEachPlayer) {
  // Reporting a step again is accepted but adds no row: the list below still has ten.
  for (int twice = 0; twice < 2; ++twice)
    EXPECT_EQ(Api("POST player/tutorial_progress/", {{"tutorial_id", "4"}}).status, 200);
  EXPECT_EQ(Api("POST player/tutorial_progress/", {{"tutorial_id", "11"}}).status, 400);
  const Json steps = Api("GET player/tutorial_progress/").Data();
  ASSERT_EQ(steps.size(), 10U);
  for (const Json& step : steps) EXPECT_EQ(step["is_tutorial_done"], step["tutorial_id"] == 4);
  SignIn("another");
  EXPECT_EQ(Api("GET player/tutorial_progress/").Data()[3]["is_tutorial_done"], false);
}

TEST_F(Profile, AvatarsAreChargedByTheirClassAndOnlyOnce) {
  const Json avatars = Api("GET player/avatars/").Data();
  ASSERT_EQ(avatars.size(), 71U);
  EXPECT_EQ(avatars[0]["is_owned_by_user"], true);
  // Looks the avatar up in the list fetched at the start, so the ids do not depend on what has
  // been bought since.
  const auto add = [&](const char* key, const Json& value) {
    return Api("POST player/avatars/", {{"avatar_id", FindBy(avatars, key, value)->at("avatar_id").dump()}});
  };
  server->SetWallet({.zinto = 200, .skip_ads = 1});
  EXPECT_TRUE(add("price", 400).Is(Error::NotEnoughTokens));
  EXPECT_TRUE(add("iap_required", true).Is(Error::NotForSale));
  EXPECT_EQ(add("currency", 3).status, 200);
  for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(add("price", 150).status, 200);
  // Only one purchase is charged, 200 - 150 = 50: the repeated one and the avatar of currency 3
  // cost neither tokens nor credits.
  EXPECT_EQ(server->Wallet(), (Balances{.zinto = 50, .skip_ads = 1}));
  // The diff is a JSON Patch with one operation for each changed value, so two avatars changed and
  // nothing else did.
  EXPECT_EQ(Json::diff(avatars, Api("GET player/avatars/").Data()).size(), 2U);
}

TEST_F(Profile, WelcomePrizeEqualsItsSettingAndIsPaidOnce) {
  const Json settings = Api("GET game_settings").Data();
  // The setting's value is itself JSON in a string, hence the second parse.
  const Json prize =
      Json::parse(FindBy(settings, "setting_key", "welcome_prize")->at("setting_value").get<std::string>());
  EXPECT_EQ(FindBy(settings, "setting_key", "conditional_reward_daily_earn_limit")->at("setting_value"), "5");
  const Json claim = Api("POST player/welcome_prize").Data();
  EXPECT_EQ(claim["welcome_prize_amount"], prize["prize_amount"]);
  EXPECT_EQ(claim["wallet"]["soft_dollar"], prize["prize_amount"]);
  EXPECT_TRUE(Api("POST player/welcome_prize").Is(Error::AlreadyClaimed));
}

TEST_F(Profile, ExperienceAnswersTheIncrementAndDetailsComeBackAsNumbers) {
  const auto gain = [&](const char* actions) { return Api("POST experience", {{"experience_action_types", actions}}); };
  gain(R"(["REGULAR_GAME"])");
  EXPECT_EQ(gain(R"(["DUEL_GAME","DAILY_REWARD_7"])").Data()["total_updated_experience"], 75);
  EXPECT_EQ(gain(R"(["DUEL_GAME","CHEAT"])").status, 400);
  // 10 for the regular game plus 75 for the second call. The list with "CHEAT" is refused as a
  // whole, so its duel adds nothing.
  EXPECT_EQ(Api("GET experience").Data()["total_experience"], 85);
  EXPECT_EQ(Api("GET experience/level_thresholds").Data().at(0)["level_id"], 1);

  Api("PUT player/details/", {{"detail_key", "total_game_count"}, {"detail_value", "57"}});
  EXPECT_EQ(Api("PUT player/details/", {{"detail_key", "total_game_count"}, {"detail_value", "many"}}).status, 400);
  // The value went out as text and returns as a number; the refused "many" has not overwritten it.
  EXPECT_EQ(Api("GET player/details/").Data()["total_game_count"], 57);
  EXPECT_EQ(Api("PUT player/link/adid", {{"adid", "a"}, {"idfa", ""}, {"gps_adid", ""}}).status, 200);
  EXPECT_EQ(Api("PUT player/link/firebase_id", {{"firebase_app_instance_id", "f"}}).status, 200);
}

}  // namespace
}  // namespace server
