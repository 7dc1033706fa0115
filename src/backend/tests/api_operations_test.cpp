/*
 * Runs the game API's operations against the rig's server and checks the route and fields that
 * went out, the answer as the client parsed it, and the order of the wallet event and the caller's
 * callback. The fixture signs in before each test, which leaves the diary and the server's log
 * empty. Taking the diary also empties it, so each check covers just what happened since the one
 * before. Where a test needs a particular answer, it forces the body and the server's own handling
 * is passed over.
 */
#include "backend/api/models/fallback_pictures.h"
#include "backend/providers/payment_methods_provider.h"
#include "backend/tests/api_rig.h"
#include "sdk/local/stand_ins.h"

namespace backend {
namespace {

using foundation::GameName;
using server::TextMap;

class ApiOperations : public testing::Test, public ApiRig {
 protected:
  // The backend took the operation, and saw exactly these fields.
  template <class Response>
  Response Sent(const ApiResult<Response>& result, const std::string& route, const TextMap& fields = {}) {
    // The message falls back to an empty error, because an operation can fail without one, for
    // example when the connection is cut.
    EXPECT_TRUE(result) << route << ": " << result.error.value_or(ErrorCommon()).ErrorMessage.toStdString();
    // The maps must be equal, so an extra field fails as well as a lacking one, and a call without
    // `fields` demands that none were sent.
    EXPECT_EQ(LastRequest(route).fields, fields) << route;
    // After a failure the caller gets an empty response. Reading a value out of it then throws,
    // which ends that test but not the others.
    return result.response.value_or(Response());
  }

  // Both bases have one.
  using ApiRig::Run;

  // Initialized after both bases, so the rig is already running when this signs in.
  User& user = SignIn();
};

// An absent list and an empty one both count as having no rows.
template <class T>
bool HasRows(const std::optional<std::vector<T>>& rows) {
  return rows && !rows->empty();
}

TEST_F(ApiOperations, SetTheWalletInTheirOwnOrderAndOnlyWhenThereIsOne) {
  // Task 1 has to be complete before the last case can claim it, and the soft dollar below covers
  // the 0.25 that the second case spends.
  Server().CompleteTask(1);
  Server().Credit(server::Currency::SoftDollar, 1);
  // The app never credits money this way, but may spend it.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Run(Api::GetUserWallet); }, "wallet success"},
      {[&] { Run(Api::UpdateSoftDollar, {-0.25f}); }, "wallet success"},
      {[&] { Run(Api::UpdateZinto, {-10}); }, "success wallet"},
      {[&] { Run(Api::UpdateSkipAds, {-1}); }, "success wallet"},
      {[&] { Run(Api::UpdateJackpotTicket, {3}); }, "success wallet"},
      {[&] { Run(Api::ClaimWelcomePrize); }, "wallet success"},
      {[&] { Run(Api::PostUseBooster, {BoosterTier::Tier2Booster}); }, "wallet success"},
      {[&] { Run(Api::ClaimTask, {1}); }, "wallet success"},
  };
  // In "wallet success" the balances are set before the caller's callback, which can read them
  // there. In "success wallet" the callback comes first, so a screen that shows balances has to
  // listen for the wallet event.
  for (const auto& [run, order] : cases) {
    run();
    EXPECT_EQ(TakeDiary(), order);
    // The expected balances are read from the server after each run, so the cases may build on one
    // another.
    const server::Balances held = Server().Wallet();
    const GameWallet wallet{static_cast<float>(held.soft_dollar.ToDouble()), static_cast<float>(held.zinto.ToDouble()),
                            held.skip_ads, held.jackpot_tickets};
    EXPECT_EQ(user.GameWallet, wallet);

    // An answer without data is still a success, but it neither announces a wallet nor changes
    // one. As it is forced, prizes and tasks that were just claimed can be run a second time.
    Server().Force("", Fault::Answer(200, R"({"code": 200, "data": null})"));
    run();
    EXPECT_EQ(TakeDiary(), "success");
    EXPECT_EQ(user.GameWallet, wallet);
  }
}

TEST_F(ApiOperations, SetTheWalletWhenTheCallerHasGone) {
  auto screen = std::make_unique<QObject>();
  const auto update = Api::UpdateZinto({5}, {screen.get(), Noting("success")});
  // The callback's owner is destroyed while the request is under way. Its callback is dropped, but
  // the wallet is still brought up to date, since the server has made the change.
  screen.reset();
  Await(update);
  EXPECT_EQ(TakeDiary(), "wallet");
}

TEST_F(ApiOperations, ReadTheHistories) {
  // The clock moves between credits to give each its own time. Newest first the amounts are 3, 2,
  // 1, so the second page of two starts with 1.
  for (const int amount : {1, 2, 3}) {
    Clock().Advance(10);
    Server().Credit(server::Currency::SoftDollar, amount);
  }
  const auto page = Sent(Run(Api::GetSoftDollarHistory, {2, 2}), "GET wallet/soft_dollar/history",
                         {{"page", "2"}, {"pageSize", "2"}});
  EXPECT_EQ(page.Data.value().at(0).TransactionAmount, 1);

  Server().Force("wallet/zinto/history/", Fault::Answer(200, R"({"data": [
      {"id": 1, "transaction_time": "2026-05-01 10:00:00Z"}, {"id": 2, "transaction_time": "2026-05-01 12:00:00Z"},
      {"id": 3, "transaction_time": null}, {"id": 4, "transaction_time": "2026-05-01 11:00:00Z"}]})"));
  // The response keeps the server's order, starting with 1. The user's own list is sorted newest
  // first: 2 at 12:00, 4 at 11:00, 1 at 10:00, and 3 last because it has no time.
  EXPECT_EQ(Run(Api::GetZintoHistory)->ZintoHistories.value().at(0).Id, 1);
  std::vector<int> ids;
  for (const ZintoHistory& entry : user.ZintoHistories) ids.push_back(entry.Id);
  EXPECT_EQ(ids, (std::vector{2, 4, 1, 3}));
}

TEST_F(ApiOperations, PayOut) {
  Server().Credit(server::Currency::SoftDollar, 10);
  // Cleared first, to show that a refused link leaves the flag alone and an accepted one sets it.
  PaymentMethodsProvider::SetForceUpdatePaymentMethods(false);
  EXPECT_FALSE(Run(Api::LinkPaymentMethod, {1, " "}));
  EXPECT_FALSE(PaymentMethodsProvider::ForceUpdatePaymentMethods());
  Sent(Run(Api::LinkPaymentMethod, {1, "123456789"}), "POST wallet/link/payment_method",
       {{"account_id", "123456789"}, {"payment_method_id", "1"}, {"institution_id", ""}});
  EXPECT_EQ(LastRequest("wallet/link/payment_method").headers.at("server_token"),
            CorvaneServerApi::OAuthServerResponse()->AccessToken.toStdString());
  EXPECT_TRUE(PaymentMethodsProvider::ForceUpdatePaymentMethods());
  EXPECT_TRUE(Run(Api::LinkPaymentMethod, {2, "987654321"}));
  // The list holds one event after two links, so only the link of method 2 reported one.
  EXPECT_EQ(sdk::local::StandIns::Current().push.events.Names(), QStringList{"binance_id_complete"});

  // Set before the methods are read, and expected below as the last part of the icon's texture.
  FallbackPictures::SetWalletIcon("Wallet/art/bank.svg");
  const auto method =
      Sent(Run(Api::GetPaymentMethods), "GET wallet/payment_methods/").PaymentMethodResponses.value().at(0);
  EXPECT_EQ(method.AccountId, "123456789");
  EXPECT_EQ(method.IconImage(), (foundation::WebTexture{method.PaymentName, "payment_icons", method.IconData.value(),
                                                        method.IconVersion, false, "Wallet/art/bank.svg"}));

  diary.clear();
  const auto payout = Sent(Run(Api::CreateTransaction, {1}), "POST transactions/", {{"payment_method_id", "1"}});
  // The request names no amount. The payout asks for the 10 credited above.
  EXPECT_EQ(payout.Data.value().RequestedCoin, 10);
  EXPECT_EQ(TakeDiary(), "wallet success");

  Server().Credit(server::Currency::SoftDollar, 5);
  // The payout reads the wallet with a request of its own. When that one is cut off, the payout
  // still counts as a success and just the wallet event stays out.
  Server().Force("wallet/", Fault::CutOff());
  Run(Api::CreateTransaction, {1});
  EXPECT_EQ(TakeDiary(), "success");

  const auto history = Sent(Run(Api::GetPaymentHistory, {40, 1}), "POST transactions/history",
                            {{"interval", "40"}, {"payment_method", "1"}});
  EXPECT_EQ(history.data.value().at(1).Status, PaymentTransactionStatus::Completed);
  EXPECT_NE(Sent(Run(Api::GetZiveDuvodRefCode), "GET player/zive_duvod_ref_code/").Data.value().RefCode, "");
}

TEST_F(ApiOperations, KeepTheProfile) {
  // An id that is not given travels as an empty field and is not left out.
  Sent(Run(Api::SetAdIds, {"a b", {}, "g"}), "PUT player/link/adid",
       {{"adid", "a b"}, {"idfa", ""}, {"gps_adid", "g"}});
  Sent(Run(Api::LinkFirebaseId, {"f"}), "PUT player/link/firebase_id", {{"firebase_app_instance_id", "f"}});

  Sent(Run(Api::AddAvatarToUser, {23}), "POST player/avatars/", {{"avatar_id", "23"}});
  // Ids count from 1 and the list from 0, so avatar 23 is at 22, and tutorial 10 below is at 9.
  EXPECT_TRUE(Run(Api::GetUserAvatars)->UserAvatars.value().at(22).IsOwnedByUser);
  Sent(Run(Api::CreateUserTutorialProgresses, {10}), "POST player/tutorial_progress/", {{"tutorial_id", "10"}});
  EXPECT_TRUE(Run(Api::GetUserTutorialProgresses)->UserTutorialProgresses.value().at(9).IsTutorialDone);
  Sent(Run(Api::UpdateUserDetails, {"total_game_count", "57"}), "PUT player/details/",
       {{"detail_key", "total_game_count"}, {"detail_value", "57"}});
  // The detail was sent as text and comes back as a number.
  EXPECT_EQ(Run(Api::GetUserDetails)->UserDetails.value().TotalGameCount, 57);

  // A list travels in one field, as the text of a JSON array.
  const auto gain = Sent(Run(Api::UpdateUserExperience, {{"DUEL_GAME", "TASK_COMPLETED"}}), "POST experience",
                         {{"experience_action_types", R"(["DUEL_GAME","TASK_COMPLETED"])"}});
  EXPECT_GT(gain.UpdateExperienceResponse.value().TotalUpdatedExperience, 0);
  EXPECT_GT(Run(Api::GetUserExperience)->UserExperienceResponse.value().TotalExperience, 0);
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetLevelThresholds), "GET experience/level_thresholds").LevelThresholds));
}

TEST_F(ApiOperations, ServeTheGames) {
  const auto questions =
      Sent(Run(Api::GetQuestions, {2, QStringList{"Art", "Food"}, QuestionType::Onboarding, "tr"}), "POST question",
           {{"questionsPerDifficulty", "2"},
            {"categories", R"(["Art","Food"])"},
            {"questionType", "1"},
            {"language", "tr"}});
  EXPECT_EQ(questions.Data.value().at(0).Answers().size(), 3);
  // The braces go and the rest is split at each comma. Empty parts and spaces are kept, so three
  // answers come out of "{a,, b}".
  EXPECT_EQ(Question{.AnswersString = "{a,, b}"}.Answers(), (QStringList{"a", "", " b"}));
  // Without a string there are no answers at all, not one empty answer.
  EXPECT_TRUE(Question().Answers().isEmpty());

  EXPECT_EQ(Sent(Run(Api::GetBoosterData), "GET booster/data").Data.value().at(2).BoosterTier,
            BoosterTier::Tier3Booster);
  EXPECT_TRUE(Sent(Run(Api::GetCountryC2A), "GET game_settings/c2a").C2AType);

  diary.clear();
  // The answer carries a balance, so the wallet is set before the callback. With null data, below,
  // only the callback runs.
  Server().Force("session/register/", Fault::Answer(200, R"({"data": {"zinto": 7}})"));
  Sent(Run(Api::RegisterTournament, {"512"}), "POST session/register/", {{"sessionId", "512"}});
  EXPECT_TRUE(LastRequest("session/register/").headers.at("server_token").starts_with("Bearer "));
  EXPECT_EQ(TakeDiary(), "wallet success");
  Server().Force("session/register/", Fault::Answer(200, R"({"data": null})"));
  Run(Api::RegisterTournament, {"512"});
  EXPECT_EQ(TakeDiary(), "success");
}

TEST_F(ApiOperations, PayRewards) {
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetDailyRewardsData), "GET daily_reward/data/").Data));
  // A player who has claimed nothing has the earliest date, so this must be read before the claim
  // below.
  EXPECT_EQ(Sent(Run(Api::GetDailyRewardStatus), "GET daily_reward/status/").Data.value().LastClaimedDate,
            engine::MinDate());
  diary.clear();
  Sent(Run(Api::ClaimDailyRewards, {1, 1}), "POST daily_reward/status/", {{"dayIndex", "1"}, {"quantity", "1"}});
  EXPECT_EQ(TakeDiary(), "success wallet");

  // The draw and, further down, the spin each use up something that the server has to grant first.
  Server().Credit(server::Currency::JackpotDraw, 1);
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetJackpotBallData), "GET jackpot/data").JackpotBalls));
  EXPECT_GT(Sent(Run(Api::DrawJackpotBall), "POST jackpot/draw").Data.value().SelectedBall.value().Reward, 0);

  // A whole quantity keeps one decimal, and 0.1f goes out in its short form, not with the digits
  // of its binary value.
  for (const auto& [quantity, text] : {std::pair(2.f, "2.0"), std::pair(0.1f, "0.1")}) {
    Sent(Run(Api::EarnConditionalReward, {GameName::seruna, 0, quantity}), "POST conditional_reward",
         {{"gameId", "2"}, {"gameRewardId", "0"}, {"quantity", text}});
  }
  EXPECT_GT(Sent(Run(Api::GetConditionalRewardLimits), "GET conditional_reward/limits").Data.value().EarnedAmount, 0);

  Server().GrantSpin(1);
  EXPECT_TRUE(HasRows(Sent(Run(Api::SpinPrizeWheel, {PrizeWheelPlacementId::DailyReward}), "POST prize_wheel/spin",
                           {{"placement_id", "1"}})
                          .PrizeWheelElements));
  // Covers everything since the daily reward: the draw, the conditional rewards and the spin
  // announce no wallet.
  EXPECT_FALSE(diary.contains("wallet"));
}

TEST_F(ApiOperations, BuyAndScratch) {
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetIapProducts), "GET iap/products").Products));
  diary.clear();
  // Writes in the same diary as the callbacks, which shows that the purchase succeeds first and
  // the subscription is announced after it.
  Api::OnSubscriptionBought.Listen(engine::App(), [&](const QString& product) { diary << product; });
  Sent(Run(Api::PurchaseIapProduct, {"small_multiplier"}), "POST iap/purchase", {{"product_id", "small_multiplier"}});
  EXPECT_EQ(TakeDiary(), "success small_multiplier");

  EXPECT_EQ(Sent(Run(Api::GetIapHistory), "GET iap/history").IapHistories.value().at(0).ProductId, "small_multiplier");
  EXPECT_EQ(Sent(Run(Api::GetUserSubscriptions), "GET subscriptions/").Subscriptions.value().at(0).SubscriptionId,
            SubscriptionId::Multiplier);
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetScratchCardsLimits), "GET scratch_card/limits").ScratchCardLimits));
  EXPECT_GT(Sent(Run(Api::GetScratchCardAmount), "GET scratch_card").Data.value().Amount, 0);
  EXPECT_GT(Sent(Run(Api::ScratchCard), "PUT scratch_card/scratch").Data.value().Amount, 0);
}

TEST_F(ApiOperations, ReportTasksAndSurveys) {
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetLiveEvents), "GET live_events").LiveEvents));
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetAllTasks, {true}), "POST task/all/", {{"isUserOnboarded", "true"}}).GameTasks));
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetActiveSurveys), "GET survey").SurveyQuestions));

  diary.clear();
  Api::OnTaskProgressReported.Listen(engine::App(), Noting("outdated"));
  // Enum values travel as numbers and the flag as a word. The progress event comes before the
  // caller's callback, here and for the survey answer below.
  Sent(Run(Api::UpdateUserTaskStatus, {GameName::lexova, TaskType::FreeToPlay, false}), "PUT task/status/",
       {{"taskGame", "1"}, {"taskType", "3"}, {"isUserOnboarded", "false"}});
  Sent(Run(Api::CreateSurveyResponse, {1, 2, "04"}), "POST survey",
       {{"survey_id", "1"}, {"question_id", "2"}, {"answer_id", "04"}});
  EXPECT_EQ(TakeDiary(), "outdated success outdated success");

  EXPECT_TRUE(Await(user.SetUserTaskStatus()));
  Server().Force("GET task/status/", Fault::Garble());
  EXPECT_FALSE(Await(user.SetUserTaskStatus()));
  // The second read failed, and the list from the first one is kept.
  EXPECT_TRUE(HasRows(user.UserTaskStatus));
}

TEST_F(ApiOperations, ReadCampaignsAndTheirPictures) {
  EXPECT_TRUE(HasRows(Sent(Run(Api::GetActiveCampaigns), "GET campaign").Campaigns));

  FallbackPictures::SetCategoryHeader(CampaignCategory::FINANCE, "Campaigns/art/finance.svg");
  // The category may come as a name, as a number or as null. The name and the number 3 must give
  // the same category.
  Server().Force("campaign", Fault::Answer(200, R"({"data": [{"campaign_category": "FINANCE"}, {"campaign_category": 3},
      {"campaign_category": null, "campaign_name": "Oak", "logo_uri": "https://oak.example/", "image_version": 2}]})"));
  const auto campaigns = Run(Api::GetActiveCampaigns)->Campaigns.value();
  EXPECT_EQ(campaigns.at(0).TitleImage().fallBackSprite, "Campaigns/art/finance.svg");
  EXPECT_EQ(campaigns.at(1).CampaignCategory, CampaignCategory::FINANCE);
  EXPECT_EQ(campaigns.at(2).LogoImage(), (foundation::WebTexture{"Oak", "campaigns_logos", "https://oak.example/", 2}));
  // Without a category there is no fallback picture, and without an address the texture has none.
  // The name and version are still filled in.
  EXPECT_EQ(campaigns.at(2).TitleImage(), (foundation::WebTexture{"Oak", "campaigns_title_images", std::nullopt, 2}));
}

}  // namespace
}  // namespace backend
