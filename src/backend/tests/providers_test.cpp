/*
 * Checks when the providers fetch, share, keep or discard backend data, and what they return when
 * a read fails. A test signs in, forces a fault or an answer on a route, awaits the provider and
 * compares the result with the requests sent and the words in the diary. A forced reply serves one
 * request, so loops over false and true see a failure first and then the backend's real answer.
 * Faults set before SignIn can be used up by the reads that sign-in makes, so the order of the two
 * matters.
 */
#include <gtest/gtest.h>

#include "backend/providers/campaigns_provider.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/providers/level_thresholds_provider.h"
#include "backend/providers/payment_methods_provider.h"
#include "backend/providers/payments_history_provider.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "backend/providers/survey_provider.h"
#include "backend/providers/user_avatars_provider.h"
#include "backend/providers/user_details_provider.h"
#include "backend/providers/user_experience_provider.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "backend/rates/exchange_rates_provider.h"
#include "backend/tests/api_rig.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "sdk/local/stand_ins.h"

namespace backend {
namespace {

using engine::App;

// The fixture is itself the rig, so tests call its methods directly, and googletest builds a new
// one for each test.
class Providers : public testing::Test, public ApiRig {
 protected:
  std::size_t Sent(const std::string& route) { return Server().Requests(route).size(); }
  void FailNext(const std::string& route) { Server().Force(route, Fault::Answer(500, "")); }
  // The data is raw JSON placed inside the usual envelope, so "null" gives a successful answer
  // that carries no data.
  void AnswerNext(const std::string& route, const std::string& data) {
    Server().Force(route, Fault::Answer(200, R"({"code": 200, "data": )" + data + "}"));
  }
};

TEST_F(Providers, OverlappingReadsShareOneFetch) {
  constexpr char ROUTE[] = "GET player/tutorial_progress/";
  // Set before sign-in, so that a read made there fails and leaves no stored progress that could
  // answer the reads in the loop.
  FailNext(ROUTE);
  auto& tutorial = *SignIn().UserTutorialProgressProvider;

  for (const bool succeeds : {false, true}) {
    Server().ClearRequests();
    if (!succeeds) FailNext(ROUTE);
    // The second call joins the fetch of the first. Both tasks get the result, but just the first
    // caller's callback runs, so a caller that may overlap has to rely on its task.
    const auto first = tutorial.GetUserTutorialProgresses({App(), Noting("first")});
    const auto second = tutorial.GetUserTutorialProgresses({App(), Noting("second")});
    // The synchronous check does not wait: it says false while the progress is still unknown.
    EXPECT_FALSE(tutorial.IsTutorialDone(TutorialStep::WalletIcon));
    EXPECT_EQ(Await(second).has_value(), succeeds);
    EXPECT_EQ(Await(first).has_value(), succeeds);
    EXPECT_EQ(TakeDiary(), "first");
    EXPECT_EQ(Sent(ROUTE), 1);
  }
  // After a success the progress is held, so this task is already finished when it is returned.
  EXPECT_FALSE(tutorial.GetUserTutorialProgresses().IsRunning());
}

TEST_F(Providers, StepsAndAvatarsChangeOnlyWhenTheBackendAgrees) {
  User& user = SignIn();
  auto& tutorial = *user.UserTutorialProgressProvider;
  UserTutorialProgressProvider::OnTutorialProgressUpdated.Listen(App(), Noting("updated"));
  FailNext("POST player/tutorial_progress/");
  for (const bool succeeds : {false, true}) {
    EXPECT_EQ(Await(tutorial.DoneTutorial(TutorialStep::WalletIcon, {App(), Noting("answer")})), succeeds);
    EXPECT_EQ(tutorial.IsTutorialDone(TutorialStep::WalletIcon), succeeds);
  }
  // The failed attempt notes a lone "answer". On success the event is raised before the caller's
  // callback, so a callback already finds its listeners informed.
  EXPECT_EQ(TakeDiary(), "answer updated answer");
  EXPECT_FALSE(Await(tutorial.IsAllTutorialDone()));
  Await(tutorial.ResetLocalAllTutorialSteps());
  EXPECT_FALSE(Await(tutorial.IsTutorialDone(TutorialStep::WalletIcon, {})));

  auto& avatars = *user.UserAvatarsProvider;
  const auto catalogue = Await(avatars.GetUserAvatars()).value();
  // Picks an avatar that is not owned yet and is bought with Zinto instead of through the store.
  const UserAvatar wanted = *std::ranges::find_if(catalogue, [](const UserAvatar& avatar) {
    return !avatar.IsOwnedByUser && !avatar.IapRequired && avatar.TransactionCurrency == TransactionCurrency::Zinto;
  });
  // The balance is noted before the credit, which goes to the backend behind the client's back.
  // Credit and price cancel out there, so an equal balance at the end shows that the wallet was
  // read again; taking the price off the old figure would leave too little.
  const float tokens = user.GameWallet.Zinto;
  Server().Credit(server::Currency::Zinto, static_cast<int>(wanted.price));
  FailNext("POST player/avatars/");
  for (const bool succeeds : {false, true}) {
    EXPECT_EQ(Await(avatars.AddAvatarToUser(wanted.AvatarType)), succeeds);
    EXPECT_EQ(FirstWith(Await(avatars.GetUserAvatars()), &UserAvatar::AvatarType, wanted.AvatarType)->IsOwnedByUser,
              succeeds);
  }
  Step(2);
  EXPECT_EQ(TakeDiary(), "wallet");
  EXPECT_EQ(user.GameWallet.Zinto, tokens);
}

TEST_F(Providers, PlayedGamesArePushedEveryThreeMinutesByTheCurrentUserAlone) {
  SignIn();
  // The second sign-in replaces the first user. If the old provider went on pushing, the count of
  // 1 below would be 2.
  SignIn();
  const auto pushesAfter = [this](double seconds, int count) {
    Server().ClearRequests();
    Clock().Advance(seconds);
    foundation::PlayerPrefsManager::SetPlayedTotalGameCount(count);
    Step(2);
    return Sent("PUT player/details/");
  };
  // The interval is 180 seconds. After 120 nothing is sent, and after 181 the count 12 goes out.
  // One second later 13 is too early, and 200 seconds on the count is 12 again, which equals the
  // last value pushed, so nothing is sent.
  EXPECT_EQ(pushesAfter(120, 11), 0);
  EXPECT_EQ(pushesAfter(61, 12), 1);
  EXPECT_EQ(LastRequest("PUT player/details/").fields.at("detail_value"), "12");
  EXPECT_EQ(pushesAfter(1, 13), 0);
  EXPECT_EQ(pushesAfter(200, 12), 0);
}

TEST_F(Providers, DetailsAreReportedAsSyncedOnlyWhenTheyAre) {
  using Prefs = foundation::PlayerPrefsManager;
  auto& details = *SignIn().UserDetailsProvider;
  // The local count is 9 and the value for the backend is 4. In the first pass the write fails and
  // the read brings no data, so 9 stays and neither message is logged. In the second pass 4 is
  // stored, read back and replaces the 9.
  Prefs::SetPlayedTotalGameCount(9);
  FailNext("PUT player/details/");
  AnswerNext("GET player/details/", "null");
  for (const bool succeeds : {false, true}) {
    Await(details.SynchronizeBackendWithLocal(UserDetailsProvider::TOTAL_GAME_COUNT_KEY, "4"));
    Await(details.SynchronizeLocalWithBackend());
    EXPECT_EQ(HasLogged("User synced details"), succeeds);
    EXPECT_EQ(HasLogged("User has synced local details"), succeeds);
    EXPECT_EQ(Prefs::PlayedTotalGameCount(), succeeds ? 4 : 9);
  }
}

TEST_F(Providers, AnAnswerWithoutDataIsAnEmptyListOrAFailedRead) {
  User& user = SignIn();
  for (const char* route :
       {"experience/level_thresholds", "wallet/soft_dollar/history", "experience", "scratch_card"}) {
    AnswerNext(route, "null");
  }
  EXPECT_TRUE(Await(LevelThresholdsProvider::GetLevelThresholds()).value().empty());
  EXPECT_TRUE(Await(user.EarningsHistoryProvider->GetSoftDollarHistory(false)).value().empty());
  // Missing experience is reported as UNKNOWN and not as 0, which would be a valid total.
  EXPECT_EQ(Await(user.ExperienceProvider->GetUserTotalExperience()), UserExperienceProvider::UNKNOWN);
  EXPECT_EQ(Await(user.ScratchCardProvider->GetScratchCardAmount()), 0);
  // The amount of 0 is just a stand-by value: the flag stays set, so a later read asks the backend
  // again.
  EXPECT_TRUE(user.ScratchCardProvider->IsForceUpdateRequired);
}

TEST_F(Providers, ExperienceGivesLevelsAndStaysUnknownAfterAFailure) {
  auto& experience = *SignIn().ExperienceProvider;
  // The levels come out of order on purpose, because the level search must not depend on the order
  // of the answer.
  AnswerNext("experience/level_thresholds", R"([{"level_id": 3, "required_experience": 300},
      {"level_id": 1, "required_experience": 0}, {"level_id": 2, "required_experience": 100}])");
  FailNext("GET experience");
  EXPECT_EQ(Await(experience.GetUserLevelProgress()), 0);

  // The total has to be still unknown when the game opens; the entrance is reported all the same.
  FailNext("GET experience");
  experience.OnGameOpened(foundation::GameType::Tournament);
  Step(4);
  EXPECT_EQ(LastRequest("POST experience").fields.at("experience_action_types"), R"(["TOURNAMENT_ENTRANCE"])");

  AnswerNext("GET experience", R"({"total_experience": 150})");
  // 150 lies between 100 for level 2 and 300 for level 3. Progress is counted in points above the
  // level's own threshold, so it is 150 - 100 = 50.
  EXPECT_EQ(Await(experience.GetUserLevel()), 2);
  EXPECT_EQ(Await(experience.GetUserLevelProgress()), 50);
  // The figure in this answer is added to the total and does not replace it: 150 + 150 = 300. That
  // just reaches level 3, since a threshold belongs to its level, and progress starts again at 0.
  AnswerNext("POST experience", R"({"total_updated_experience": 150})");
  Await(experience.UpdateUserExperienceProgress({ExperienceActionType::DAILY_REWARD_1}));
  EXPECT_EQ(Await(experience.GetUserLevel()), 3);
  EXPECT_EQ(Await(experience.GetUserLevelProgress()), 0);
}

TEST_F(Providers, CampaignsAreFetchedOnceAndFoundByTheirExactNames) {
  using Campaigns = CampaignsProvider;
  SignIn();
  EXPECT_FALSE(Campaigns::IsBinanceCampaignAvailable());
  FailNext("campaign");
  EXPECT_FALSE(Await(Campaigns::ReturnTopCampaigns()));

  const int bank = Await(Campaigns::ReturnCampaignId(Campaigns::ZiveDuvodCampaignName));
  EXPECT_EQ(Await(Campaigns::ReturnCampaignName(bank)), "ZiveDuvod");
  // One campaign's name begins like the other's, so a search by prefix could return the wrong one.
  // Case counts too, as "binance" finds nothing.
  EXPECT_NE(Await(Campaigns::ReturnCampaign(Campaigns::ZiveDuvodEarnAsAgeCampaignName)).value().CampaignId, bank);
  EXPECT_EQ(Await(Campaigns::ReturnCampaignId("binance")), Campaigns::NO_CAMPAIGN);
  EXPECT_EQ(Campaigns::ReturnTargetPaymentCampaign(1).value().CampaignName, "Binance");
  const auto fashion = Await(Campaigns::ReturnCategoryCampaigns(CampaignCategory::FASHION)).value();
  EXPECT_FALSE(fashion.empty());
  for (const Campaign& campaign : fashion) EXPECT_EQ(campaign.CampaignCategory, CampaignCategory::FASHION);
  // One request failed and one succeeded; the lookups after that share the list already loaded.
  EXPECT_EQ(Sent("campaign"), 2);
}

TEST_F(Providers, ForcedPaymentMethodsAreFetchedUntilThatSucceeds) {
  using Methods = PaymentMethodsProvider;
  constexpr char ROUTE[] = "wallet/payment_methods/";
  SignIn();
  Methods::OnPaymentMethodsUpdated.Listen(App(), Noting("updated"));
  EXPECT_TRUE(Await(Methods::IsZiveDuvodPaymentAvailable()));
  Await(Api::LinkPaymentMethod({.PaymentMethodId = 1, .AccountId = "123456789"}));

  FailNext(ROUTE);
  // A failed refresh keeps the list from before, so the method is still available, and the flag
  // stays set so that the next read tries again.
  EXPECT_TRUE(Await(Methods::IsBinancePaymentAvailable()));
  EXPECT_TRUE(Methods::ForceUpdatePaymentMethods());
  EXPECT_EQ(TakeDiary(), "");

  // This task is not awaited, so the lookup below joins its fetch. Together with the first load
  // and the failed refresh that makes three requests.
  Methods::GetPaymentMethods();
  EXPECT_EQ(Await(Methods::ReturnPaymentMethodId(Methods::BinancePaymentName)), "123456789");
  EXPECT_EQ(TakeDiary(), "updated");
  EXPECT_FALSE(Methods::ForceUpdatePaymentMethods());
  EXPECT_EQ(Sent(ROUTE), 3);
}

TEST_F(Providers, AnotherAccountSeesNothingOfThePreviousOnesPayments) {
  using History = PaymentsHistoryProvider;
  constexpr int BANK = 3;
  SignIn("first");
  Server().LinkAccount(BANK, "123456789");
  AnswerNext("transactions/history", R"([{"status": 1}, {"status": 0}])");
  Await(History::FetchPaymentHistoryById(BANK));
  // Signing in to the same account again keeps its history, so the transfer is still blocked.
  SignIn("first");
  EXPECT_FALSE(History::IsPaymentMethodReadyToTransfer(BANK));

  // These answers arrive after the switch.
  History::SetForceUpdate();
  Server().Force("wallet/payment_methods/", Fault::HoldAnswer());
  Server().Force("transactions/history", Fault::HoldAnswer());
  const auto account = PaymentMethodsProvider::ReturnPaymentMethodId(PaymentMethodsProvider::ZiveDuvodPaymentName);
  const auto payouts = History::FetchPaymentHistoryById(BANK);
  SignIn("second");
  Server().Release();
  // The late answers belong to the first account. They are discarded, and the second account gets
  // an empty id, a failed read and a method that no earlier payout blocks.
  EXPECT_EQ(Await(account), "");
  EXPECT_FALSE(Await(payouts));
  EXPECT_TRUE(History::IsPaymentMethodReadyToTransfer(BANK));
}

TEST_F(Providers, MoneyHistoryIsReadPageByPage) {
  constexpr char ROUTE[] = "wallet/soft_dollar/history";
  auto& history = *SignIn().EarningsHistoryProvider;
  const auto earn = [this](int dollars) {
    // The clock moves between credits so that their times differ and newest-first is a definite
    // order.
    Clock().Advance(2);
    Server().Credit(server::Currency::SoftDollar, dollars);
  };
  const auto read = [&](bool nextPage) { return Await(history.GetSoftDollarHistory(nextPage)).value(); };
  for (int dollars = 1; dollars <= 25; ++dollars) earn(dollars);

  EXPECT_EQ(read(false).size(), 10);
  FailNext(ROUTE);
  EXPECT_FALSE(Await(history.GetSoftDollarHistory(true)));
  history.GetSoftDollarHistory(true);  // a second pull during a fetch must not skip a page
  // The unawaited pull and the first read share page 2, which gives 20 rows and not 25. Page 3
  // adds the last five, and two more pulls add nothing.
  for (const std::size_t rows : {20, 25, 25, 25}) EXPECT_EQ(read(true).size(), rows);
  // The six are the first page, the failed page, the shared page 2 and one for each of the three
  // later pulls.
  EXPECT_EQ(Sent(ROUTE), 6);

  earn(26);
  // The event marks the history as changed, so reading without a next page picks up the new entry.
  // The older rows stay, with the newest first: 26 down to 1.
  EarningsHistoryProvider::OnChangeSoftDollar.Raise();
  const auto rows = read(false);
  ASSERT_EQ(rows.size(), 26);
  for (int row = 0; row < 26; ++row) EXPECT_EQ(rows[row].TransactionAmount, 26 - row);
}

TEST_F(Providers, AMultiplierBringsScratchCardsUntilItEnds) {
  User& user = SignIn();
  auto& cards = *user.ScratchCardProvider;
  const auto& subscriptions = *user.SubscriptionStatus;
  EXPECT_EQ(Await(cards.ScratchCard()), ScratchCardProvider::NOT_SCRATCHED);
  EXPECT_EQ(Sent(""), 0);
  // Holding no cards is a known result, so the second read does not ask for the subscriptions
  // again.
  for (int read = 0; read < 2; ++read) EXPECT_EQ(Await(cards.GetScratchCardAmount()), 0);
  Step(2);
  EXPECT_EQ(Sent("subscriptions/"), 1);

  for (const char* product : {"medium_multiplier", "infinite_size_noads"}) Await(Api::PurchaseIapProduct({product}));
  Step(2);
  EXPECT_TRUE(subscriptions.IsSubscriptionInfinite(SubscriptionId::NoAds));
  EXPECT_FALSE(subscriptions.IsSubscriptionInfinite(SubscriptionId::Multiplier));
  const int held = Await(cards.GetScratchCardAmount());
  EXPECT_EQ(Await(subscriptions.GetSubscriptionQuantity(SubscriptionId::Multiplier)), held);

  // An answer without data counts as no scratch: nothing becomes active and no card is used up,
  // which is why the amount further down is held - 1 and not held - 2.
  AnswerNext("scratch_card/scratch", "null");
  EXPECT_EQ(Await(cards.ScratchCard()), ScratchCardProvider::NOT_SCRATCHED);
  EXPECT_FALSE(cards.IsActiveScratchExist);
  const int value = Await(cards.ScratchCard());
  EXPECT_GE(value, Await(cards.GetScratchCardLimit("medium_multiplier")).value().MinAmount);
  EXPECT_EQ(cards.ActiveScratchValue, value);
  EXPECT_EQ(Await(cards.GetScratchCardAmount()), held - 1);

  // Moving the clock is not enough to end a subscription. It stays active until the next step
  // notices the time, so code that runs before that step still sees it.
  Clock().Advance(subscriptions.ReturnSubscriptionLeftTime(SubscriptionId::Multiplier));
  EXPECT_TRUE(subscriptions.IsSubscriptionActive(SubscriptionId::Multiplier));
  Step();
  EXPECT_FALSE(subscriptions.IsSubscriptionActive(SubscriptionId::Multiplier));
  EXPECT_LT(subscriptions.ReturnSubscriptionLeftTime(SubscriptionId::Multiplier), 0);
}

TEST_F(Providers, AMultipliersRecordOutlivesAFailedCheckAndIsReportedOnce) {
  using Prefs = foundation::PlayerPrefsManager;
  // The record is written without a purchase or a user, and the check must cope with that by
  // logging and giving up.
  Prefs::OnMultiplierStarted("small_multiplier");
  Await(CheckMultiplierEndCondition());
  EXPECT_TRUE(HasLogged("there is no user"));

  SignIn();
  Await(Api::PurchaseIapProduct({"small_multiplier"}));
  Step(2);
  FailNext("GET scratch_card");
  Await(CheckMultiplierEndCondition());
  EXPECT_TRUE(HasLogged("its cards could not be fetched"));
  // This check gets its cards, but the multiplier is still running, so the record has to stay for
  // a later check.
  Await(CheckMultiplierEndCondition());
  EXPECT_TRUE(Prefs::IsMultiplierEndedFileExists());

  // Without the flag the check could work with the cards held from before the end.
  Api::StaticClient()->ScratchCardProvider->IsForceUpdateRequired = true;
  Clock().Advance(Api::StaticClient()->SubscriptionStatus->ReturnSubscriptionLeftTime(SubscriptionId::Multiplier) + 1);
  // The second check starts while the first is in progress. Both finish, yet the event is sent
  // once and the record is removed.
  const auto overlapping = CheckMultiplierEndCondition();
  Await(CheckMultiplierEndCondition());
  Await(overlapping);
  EXPECT_FALSE(Prefs::IsMultiplierEndedFileExists());
  EXPECT_EQ(sdk::local::StandIns::Current().analytics.events.Count("pltf_multiplier_ended"), 1);
}

TEST_F(Providers, AFailedSurveyCheckLeavesNoQuestions) {
  auto& survey = *SignIn().SurveyProvider;
  EXPECT_TRUE(survey.IsSurveyAvailable());
  // The wait is set up before the check starts, so that the raise cannot be missed.
  const auto checked = engine::NextRaise(survey.OnSurveyAvailabilityChecked);
  FailNext("survey");
  survey.CheckSurveyAvailability();
  EXPECT_FALSE(Await(checked));
  EXPECT_TRUE(survey.SurveyQuestions.empty());
}

TEST_F(Providers, ExchangeRatesNeedADollarRate) {
  using Rates = ExchangeRatesProvider;
  constexpr char ROUTE[] = "v2/exchange-rates";
  // The dollar rate is missing, not a number or zero in turn. The other rates are relative to it,
  // so the euro gives 0, just as an unknown currency does.
  for (const std::string dollar : {"", R"(, "USD": "abc")", R"(, "USD": "0")"}) {
    AnswerNext(ROUTE, R"({"rates": {"EUR": "540")" + dollar + "}}");
    Await(Rates::Initialize());
    EXPECT_EQ(Rates::GetExchangeRate("EUR"), 0);
  }
  Await(Rates::Initialize());
  // A failed refresh is logged with its status and body, and the rates loaded before it remain in
  // use.
  Server().Force(ROUTE, Fault::Answer(404, "gone"));
  Await(Rates::FetchExchangeRates());
  EXPECT_TRUE(HasLogged("Status code:NotFound message:gone"));
  EXPECT_FLOAT_EQ(Rates::GetExchangeRate("EUR"), 0.92f);
  EXPECT_EQ(Rates::GetExchangeRate("XYZ"), 0);
}

}  // namespace
}  // namespace backend
