/*
 * Drives the analytics and attribution senders and compares, as text, what reached the local
 * services. The fixture starts a rig and supplies a fixed player and created game, from which the
 * events draw their values. Check runs a list of senders in order, and TakeSent empties the
 * services' logs after each, so that a case sees only its own events.
 */
#include <gmock/gmock.h>

#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/rig.h"

namespace foundation {
namespace {

using Manager = AnalyticsManager;
using Utility = AnalyticsUtility;

sdk::local::StandIns& Local() { return sdk::local::StandIns::Current(); }

// Shows the type too: 5 is an int, 5f a float, '5' a text.
struct Typed {
  // std::visit picks the overload by the type the parameter holds, so a parameter that turns from
  // int to float changes the text and fails its test.
  QString operator()(std::monostate) const { return "none"; }
  QString operator()(bool value) const { return value ? "true" : "false"; }
  QString operator()(int value) const { return QString::number(value); }
  QString operator()(float value) const { return engine::NumberText(value) + 'f'; }
  QString operator()(const QString& value) const { return '\'' + value + '\''; }
};

// Everything sent to either service since the last call, without the installation id.
QString TakeSent() {
  QStringList lines;
  // The exchange leaves an empty log behind for the next call. Each event is copied, because the
  // loop strips and extends it.
  for (auto event : std::exchange(Local().analytics.events.all, {})) {
    // Checked here for all the tests at once: the installation id must be the last parameter of an
    // event. It is then removed, so that the expected texts need not know it.
    EXPECT_EQ(event.parameters.back().key, "installation_id");
    event.parameters.pop_back();
    for (const auto& [key, value] : event.parameters) event.name += ' ' + key + '=' + std::visit(Typed(), value);
    lines << event.name;
  }
  // Attribution events are listed after all the analytics events, whichever went out first, so the
  // expected texts end with the @ names.
  for (const sdk::AttributionEvent& event : std::exchange(Local().attribution.events, {})) {
    // An attribution event carries only its token, so the table is searched backwards for the
    // type. The token must be in the table, since the result is used without a check.
    const auto entry =
        std::ranges::find(AdjustManager::AdjustEvents(), event.token, &AdjustEventStruct::androidEventToken);
    lines << '@' + engine::NameOf(entry->eventType);
    if (event.revenue) lines.back() += engine::Format(" {0} {1}", event.revenue->amount, event.revenue->currency);
  }
  // Shortens the fixture's two balances. It matches only when both stand side by side, in this
  // order and as floats; an event that carries zinto_balance alone keeps it spelled out.
  return lines.join("; ").replace("zinto_balance=250f money_balance=1.5f", "BALANCES");
}

// A plain function pointer, so the lambdas capture nothing and work on the shared services. An
// empty expected text means that nothing was sent.
struct Case {
  void (*send)();
  const char* expected;
};

// The cases share one run, so an earlier one can change what a later one sends.
void Check(std::initializer_list<Case> cases) {
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(TakeSent(), expected);
  }
}

// A complete item, whose successful purchase sets off all the follow-up events. Its multiplier is
// 5.9 and the event reports 5, so the fraction is cut and not rounded up to 6.
ShopItemFacts Item() {
  return {ShopType::small_multiplier, "boost", sdk::Product{"boost", {}, 2.5f, "$2.50", "USD"}, 5.9f, true};
}

class Analytics : public testing::Test {
 protected:
  Analytics() {
    rig.Start();
    // 250 and 1.5 are the balances that TakeSent shortens to BALANCES; 3 comes back as
    // draw_amount.
    AnalyticsContext::Current().player = [] { return std::optional(PlayerFacts{"user", 250, 1.5f, 3}); };
    // The end and tutorial events are given no game, so they take bingo from here. The list 1, 0,
    // 2 becomes the three booster counts, and Rook with 90 the duel's opponent and score.
    AnalyticsContext::Current().createdGame = [] {
      return std::optional(
          CreatedGameFacts{GameName::bingo, "s7", TournamentType::TotalScore, "Zinto", {1, 0, 2}, "Rook", 90});
    };
  }

  robot::Rig rig;
};

// A start without a mode, or of a tournament without its details, sends nothing.
TEST_F(Analytics, AGamesEventsCarryWhatItsModeNeeds) {
  Check({
      {[] { Manager::SendGameStartEvent(GameType::None, GameName::lexova); }, ""},
      {[] { Manager::SendGameStartEvent(GameType::Free, GameName::lexova); }, "game_lexova_start BALANCES"},
      {[] { Manager::SendGameStartEvent(GameType::Duel, GameName::k2048); }, "game_1v1_k2048_start BALANCES"},
      {[] { Manager::SendGameStartEvent(GameType::Tournament, GameName::lexova); }, ""},
      {[] {
         // The details win over the argument: the event names bolvo and its high score, not
         // lexova. The id s7 and the entry method come from the created game.
         Manager::SendGameStartEvent(GameType::Tournament, GameName::lexova,
                                     {{GameName::bolvo, TournamentType::HighScore, "x"}});
       },
       "tourn_bolvo_start BALANCES tourn_type='highscore' tourn_id='s7' entry_method='Zinto'"},
      {[] {
         // The caller's own parameters come first, ahead of the balances and the booster counts.
         Manager::SendGameEndEvent(GameType::Free, {{"score", 8}});
       },
       "game_bingo_end score=8 BALANCES booster_t1_use=1 booster_t2_use=0 booster_t3_use=2"},
      {[] { Manager::SendGameEndEvent(GameType::Tournament, {}); },
       "tourn_bingo_end BALANCES booster_t1_use=1 booster_t2_use=0 booster_t3_use=2 tourn_type='totalscore' "
       "tourn_id='s7'"},
      {[] { Manager::SendGameEndEvent(GameType::Duel, {}); },
       "game_1v1_bingo_end BALANCES booster_t1_use=1 booster_t2_use=0 booster_t3_use=2 opponent_id='Rook' "
       "opponent_score=90"},
      {[] { Manager::SendGameTutorialStepEvent(2); }, "game_bingo_tutorial_step_2"},
      {[] { Manager::SendGameTutorialCompletedEvent(3, GameName::tullik); },
       "pltf_completed_game_tutorial game_order_number=3 game_type='tullik'"},
  });
}

TEST_F(Analytics, SharedEventsHaveTheirExactParameters) {
  // One free play beforehand, which shows up below as seruna_count=1 and as the survey's
  // game_count=1.
  PlayerPrefsManager::IncreaseFreeGameTypeCount(GameName::seruna);
  // The amounts follow different rules: receiving 0 Zinto or -1 money sends nothing, but spending
  // 0 is still sent. An onboarding step may have no event, an analytics event, or an attribution
  // event as well.
  Check({
      {[] { Utility::SendZintoReceivedEvent(ZintoReceiveType::ShopAds, 0); }, ""},
      {[] { Utility::SendZintoReceivedEvent(ZintoReceiveType::ShopAds, 25); },
       "pltf_zinto_received placement='ShopAds' amount=25f zinto_balance=250f"},
      {[] { Utility::SendZintoSpentEvent(ZintoSpentType::BoosterT1, 0); },
       "pltf_zinto_spent placement='BoosterT1' amount=0f zinto_balance=250f game_type='null'"},
      {[] { Utility::SendSoftDollarReceivedEvent(SoftDollarReceiveType::Jackpot, -1); }, ""},
      {[] { Utility::SendSoftDollarReceivedEvent(SoftDollarReceiveType::Jackpot, 2); },
       "pltf_money_received amount=2f placement='Jackpot'"},
      {[] { Utility::SendOnBoardingEvent(OnBoardingType::FirstGameCard); }, ""},
      {[] { Utility::SendOnBoardingEvent(OnBoardingType::WalletIcon); }, "pltf_onboarding_wallet_icon BALANCES"},
      {[] { Utility::SendOnBoardingEvent(OnBoardingType::JackpotDraw); },
       "pltf_onboarding_jackpot_draw BALANCES; @onboard_10_jackpot_draw"},
      {[] { Utility::SendAllGamesPlayedEvent(); },
       "pltf_all_games_played BALANCES draw_amount=3 lexova_count=0 seruna_count=1 tullik_count=0 bolvo_count=0 "
       "k2048_count=0 bingo_count=0 tradesimulator_count=0"},
      {[] { Utility::SendSurveyCompletedEvent("Why?", "So", 4); },
       "pltf_survey_completed BALANCES game_count=1 survey_id=4 question='Why?' answer='So'"},
      {[] {
         Utility::SendWalletTransferClickEvent({15, 2, "BNB"}, "42", "Bank");
       },
       "pltf_wallet_transfer_click requested_coin=15f requested_crypto_coin=2f requested_crypto_type='BNB' "
       "wallet_id='42' partner='Bank'"},
      {[] {
         // Two requests are passed, and the optional first one is reported: 14, 1 and USD, not 15,
         // 2 and BNB.
         Utility::SendWalletTransferCompleteEvent({{14, 1, "USD"}}, "yes", {15, 2, "BNB"}, "42", "Bank");
       },
       "pltf_wallet_transfer_complete requested_coin=14f requested_crypto_coin=1f requested_crypto_type='USD' "
       "issuccess='yes' wallet_id='42' partner='Bank'"},
  });
}

TEST_F(Analytics, OnlyASuccessfulPurchaseIsCountedAndReported) {
  // A success without an item sends nothing and a failure sends the purchase event alone. A
  // success with an item adds the multiplier, no-ads and attribution events.
  Check({
      {[] { Utility::SendIapItemPurchaseEvent(true, {}, "", false); }, ""},
      {[] { Utility::SendIapItemPurchaseEvent(false, Item(), "UserCancelled", true); },
       "pltf_shop_item_purchase ispurchased=false product='boost' revenue=2.5f currency='$2.50' info='UserCancelled' "
       "isRestore=true"},
      {[] { Utility::SendIapItemPurchaseEvent(true, Item(), "", false); },
       "pltf_shop_item_purchase ispurchased=true product='boost' revenue=2.5f currency='$2.50' info='' "
       "isRestore=false; "
       "shop_multiplier_purchased multiplier=5; pltf_multiplier_activated multiplier_type='small_multiplier' BALANCES; "
       "shop_no_ads_purchased pack_type='small_multiplier'; @iap_complete 2.5 USD"},
  });
  // The failed attempt above was for the same item, so a count of 1 shows that it was left out.
  EXPECT_EQ(PlayerPrefsManager::ReturnIapBoughtItemCount("boost"), 1);
  // The successful purchase has also begun the multiplier's record.
  EXPECT_TRUE(PlayerPrefsManager::IsMultiplierEndedFileExists());
}

TEST_F(Analytics, AMissingPlayerGameOrServiceNeverReachesTheCaller) {
  // An empty context has neither a player nor a created game, so the three calls below lack the
  // facts they need.
  AnalyticsContext::Current() = {};
  Manager::SendGameEndEvent(GameType::Free, {});
  Manager::SendGameTutorialStepEvent(1);
  Utility::SendAllGamesPlayedEvent();
  // Makes one send fail. The exception must end in the log and not in the caller.
  Local().analytics.failures = 1;
  Manager::SendEvent("lost");
  EXPECT_EQ(TakeSent(), "");
  EXPECT_TRUE(rig.HasLogged("Event send exception: "));
}

TEST_F(Analytics, ATestBuildHoldsBackImpressionsAloneAndTheEchoOmitsTheInstallation) {
  // The normal build comes first, to show that an impression does arrive when nothing holds it
  // back.
  Manager::SendAdImpressionEvent({});
  EXPECT_EQ(Local().analytics.impressions.size(), 1);

  // The settings are changed before the restart, so that the new run starts with them.
  rig.settings["app"]["isTestBuild"] = true;
  rig.settings["services"]["isEventLogEnabled"] = true;
  rig.Restart();
  Manager::SendAdImpressionEvent({});
  Manager::SendEvent("tap", {{"count", 2}});
  // The one impression counted above is gone too, so the restart has also cleared the local
  // services.
  EXPECT_TRUE(Local().analytics.impressions.empty());
  // TakeSent insists on the installation id, so the event did carry it, although the echo checked
  // below leaves it out.
  EXPECT_EQ(TakeSent(), "tap count=2");
  EXPECT_TRUE(rig.HasLogged("Eventing => Event Name: tap \nKey: count, Value: 2 \n"));
  EXPECT_FALSE(rig.HasLogged("installation_id"));
}

TEST_F(Analytics, AttributionGoesByItsTable) {
  using enum AdjustEventType;
  // A set drops duplicates, so equal sizes mean that the table holds as many different tokens as
  // there are event types. The search in TakeSent depends on tokens being distinct.
  QSet<QString> tokens;
  for (const AdjustEventStruct& entry : AdjustManager::AdjustEvents()) tokens << entry.androidEventToken;
  EXPECT_EQ(tokens.size(), std::ssize(engine::MembersOf<AdjustEventType>()));

  // Damages the table itself, after the count above: one type loses its row and another its token.
  // Sending either must do nothing.
  std::erase_if(AdjustManager::AdjustEvents(), [](const auto& entry) { return entry.eventType == rewarded_view; });
  std::ranges::find(AdjustManager::AdjustEvents(), interstitial_view, &AdjustEventStruct::eventType)
      ->androidEventToken = "";
  // The repeated first_loading_complete is sent once only. The revenue steps add up: 0.003 reaches
  // all four events, while 0.0005 reaches just the lowest.
  Check({
      {[] { AdjustManager::SendAdjustEvent(rewarded_view); }, ""},
      {[] { AdjustManager::SendAdjustEvent(interstitial_view); }, ""},
      {[] { AdjustManager::SendAdjustEvent(first_loading_complete); }, "@first_loading_complete"},
      {[] { AdjustManager::SendAdjustEvent(first_loading_complete); }, ""},
      {[] { AdjustManager::SendFreeGameAdjustEvent(GameName::tradesimulator); }, "@game_trade_start"},
      {[] { AdjustManager::SendFreeGameAdjustEvent(GameName::none); }, ""},
      {[] { AdjustManager::SendTournamentGameAdjustEvent(GameName::tullik, TournamentType::TotalScore); },
       "@tourn_tullik_start_ts"},
      {[] { AdjustManager::SendTournamentGameAdjustEvent(GameName::tullik, TournamentType::FreeToPlay); }, ""},
      {[] { AdjustManager::SendAdRevenueEcpmEvent(0.003); }, "@ecpm_100; @ecpm_500; @ecpm_1000; @ecpm_2000"},
      {[] { AdjustManager::SendAdRevenueEcpmEvent(0.0005); }, "@ecpm_100"},
  });
  // Both revenue calls sent this event, so it has no once-only rule, unlike
  // first_loading_complete.
  EXPECT_EQ(PlayerPrefsManager::ReturnAdjustEventSentCount(ecpm_100), 2);
}

}  // namespace
}  // namespace foundation
