/*
 * Checks the shop from the offer rules up to purchases made on screen. The first two tests call
 * the ladder and the daily ad cap directly; the others drive the app through a robot, with a
 * store, ads and a server that can be told to cancel, fail or drop answers. Purchases are judged
 * by the client's wallet, the stored counts and the store's list of unconfirmed purchases, which
 * together show whether a pack was delivered once, later or not at all.
 */
#include <gmock/gmock.h>

#include <set>

#include "ads/ads_manager.h"
#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "engine/scene/scene.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "tests/robot/robot.h"
#include "wallet/offers/offer_ladders.h"
#include "wallet/purchases/iap_manager.h"
#include "wallet/shop/daily_ad_cap.h"

namespace wallet {
namespace {

using foundation::PlayerPrefsManager;
using robot::Robot;
using robot::Term;
using sdk::local::StoreAnswer;

TEST(OfferLadders, ClimbByWhatWasBought) {
  using enum ShopType;
  // Two ways of climbing are covered. No-ads, multiplier and skip-ads offers go one step above the
  // pack bought, even if smaller ones were passed over: medium alone leads to large. Opening and
  // token offers take the first pack not bought yet, so small and large tokens lead back to
  // medium. At the top the last pack stays on offer.
  const struct {
    OfferKind kind;
    std::set<ShopType> bought;
    ShopType offer;
  } cases[] = {
      {OfferKind::Opening, {jackpot_joy_pack}, first_time_welcome_pack},
      {OfferKind::Opening, {first_time_welcome_pack, jackpot_joy_pack}, jackpot_joy_pack},
      {OfferKind::NoAds, {}, small_size_noads},
      {OfferKind::NoAds, {medium_size_noads}, large_size_noads},
      {OfferKind::NoAds, {large_size_noads}, infinite_size_noads},
      {OfferKind::Multiplier, {small_multiplier}, medium_multiplier},
      {OfferKind::Multiplier, {large_multiplier}, large_multiplier},
      {OfferKind::SkipAds, {medium_size_skipads}, large_size_skipads},
      {OfferKind::Tokens, {small_size_zinto, large_size_zinto}, medium_size_zinto},
      {OfferKind::Tokens,
       {small_size_zinto, medium_size_zinto, large_size_zinto, xlarge_size_zinto},
       xxlarge_size_zinto},
  };
  for (const auto& row : cases)
    EXPECT_EQ(NextOffer(row.kind, [&](ShopType pack) { return row.bought.contains(pack); }), row.offer);
}

TEST(DailyAdCap, AllowsFiveAdsADayThreeMinutesApart) {
  robot::Rig rig;
  rig.Start();
  for (int ad = 0; ad < 5; ++ad) {
    EXPECT_TRUE(daily_ad_cap::ControlAdWatchable());
    daily_ad_cap::CountAd();
    // At 179 seconds the next ad is still refused; one second more completes the three minutes.
    rig.Clock().Advance(179);
    EXPECT_FALSE(daily_ad_cap::ControlAdWatchable());
    rig.Clock().Advance(1);
  }
  // The three minutes are over here too, so this refusal comes from the five ads already counted.
  EXPECT_FALSE(daily_ad_cap::ControlAdWatchable());
  // The loop has used up 5 * 180 = 900 seconds, so this brings the clock to exactly one day after
  // the first ad.
  rig.Clock().Advance(24 * 3600 - 5 * 180);
  EXPECT_TRUE(daily_ad_cap::ControlAdWatchable());
  EXPECT_EQ(PlayerPrefsManager::GetIntPlayerData("OpenedAdCount"), 0);
}

class Shop : public testing::Test {
 protected:
  // Refers to the client's own wallet, which changes as the tests run, so they copy the token
  // count first and compare against the copy.
  static const backend::GameWallet& Wallet() { return backend::ZintoClientApi::StaticClient()->GameWallet; }

  void OpenShop() {
    robot.StartAsVeteran();
    robot.Tap("BottomBar/Shop");
    robot.Wait(0.5f);
  }

  // Tapping the overlay closes the result, so that the next purchase can start. Tests that expect
  // a failure pass its term.
  void Buy(const QString& button, const char* result = "Shop/PurchaseSuccess") {
    robot.Tap(button);
    robot.WaitFor(Term(result));
    robot.Tap("ShopPayment/Overlay");
  }

  void StartSession(int number) {
    // The start itself adds one to the stored count: for session 4, 3 is stored. The number is
    // captured by value because the robot keeps the function after this method has returned.
    robot.beforeStart = [number] { PlayerPrefsManager::SetEnteredSessionCount(number - 1); };
    robot.StartAsVeteran();
    robot.Stop();
    robot.Start();
    robot.WaitForHub();
    robot.Tap("BottomBar/Games");
  }

  Robot robot;
};

TEST_F(Shop, CreditsAPackOnceAndACancelledOneNever) {
  OpenShop();
  robot.Screenshot("shop_top");
  const auto before = Wallet().Zinto;
  // Two dropped answers are within what the purchase retries by itself, so it still ends in
  // success and must credit the 500 tokens just once.
  robot.Server().Force("iap/purchase", server::Fault::CutOff(), 2);
  robot.Tap("small_size_zinto/Buy");
  robot.WaitFor(Term("Shop/PurchaseSuccess"));
  robot.Wait(0.6f);
  robot.Screenshot("shop_paid");
  robot.Tap("ShopPayment/Overlay");
  EXPECT_EQ(Wallet().Zinto, before + 500);
  // An empty list means that the store was told of the delivery and has nothing left to hand over
  // again.
  EXPECT_THAT(Robot::Services().store.Unconfirmed(), testing::IsEmpty());
  while (overlays::PopupManager::IsShowingPopup()) robot.Tap("Ok");

  Robot::Services().store.prompt.automatic = StoreAnswer::Cancel;
  Buy("large_size_skipads/Buy", "Shop/PurchaseFail");
  robot.Wait(3);
  robot.Screenshot("shop_packs");
  EXPECT_EQ(Robot::Events().Last("pltf_shop_item_purchase").Get<QString>("info"), "UserCancelled");
  // The stored count rises for a completed purchase and not for a cancelled one.
  EXPECT_EQ(PlayerPrefsManager::ReturnIapBoughtItemCount("large_size_skipads"), 0);
  EXPECT_EQ(PlayerPrefsManager::ReturnIapBoughtItemCount("small_size_zinto"), 1);
}

TEST_F(Shop, DeliversAnUnreportedPurchaseAtTheNextStart) {
  OpenShop();
  const auto before = Wallet().Zinto;
  // Four dropped answers outlast the purchase's own retries. The pack is paid for but not
  // credited, and the next start has to deliver it.
  robot.Server().Force("iap/purchase", server::Fault::CutOff(), 4);
  Buy("small_size_zinto/Buy", "Shop/PurchaseFail");
  EXPECT_EQ(Wallet().Zinto, before);

  robot.Restart();
  robot.WaitForHub();
  EXPECT_EQ(Wallet().Zinto, before + 500);
  // The late delivery happens without bringing up the payment screen.
  EXPECT_FALSE(robot.Sees("ShopPayment"));
  EXPECT_THAT(Robot::Services().store.Unconfirmed(), testing::IsEmpty());
}

TEST_F(Shop, RestoresWhatWasPaidForAndNotDeliveredOnlyOnce) {
  OpenShop();
  const auto before = Wallet().Zinto;
  robot.Server().Force("iap/purchase", server::Fault::CutOff(), 4);
  Buy("small_size_zinto/Buy", "Shop/PurchaseFail");

  IapManager::RestorePurchase();
  // Called twice in a row on purpose: the second call must not deliver the same purchase again.
  IapManager::RestorePurchase();
  robot.WaitUntil("the tokens", [&] { return Wallet().Zinto == before + 500; });
  // The wait above ends as soon as the sum is right, so a second credit needs this extra second to
  // show itself.
  robot.Wait(1);
  EXPECT_EQ(Wallet().Zinto, before + 500);
  // The four dropped requests and a single delivery.
  EXPECT_EQ(robot.Server().Requests("iap/purchase").size(), 5u);
  EXPECT_TRUE(Robot::Events().Last("pltf_shop_item_purchase").Get<bool>("isRestore"));
  EXPECT_TRUE(robot.HasLogged("RestorePurchases continuing: True"));
  EXPECT_THAT(Robot::Services().store.Unconfirmed(), testing::IsEmpty());
  EXPECT_FALSE(robot.Sees("ShopPayment"));
  while (overlays::PopupManager::IsShowingPopup()) robot.Tap("Ok");
  robot.Tap("BottomBar/Games");
}

TEST_F(Shop, ReportsSuccessWhenOnlyTheWalletCannotBeRead) {
  OpenShop();
  // The fault hits the reading of the wallet and not the purchase. The check itself is the success
  // term that Buy waits for by default.
  robot.Server().Force("wallet/", server::Fault::CutOff());
  Buy("small_multiplier/Buy");
}

TEST_F(Shop, ShowsOnlyTheNextMultiplierOnALadder) {
  robot.StartAsVeteran();
  // Sets the count directly, with no purchase, which is enough to move the ladder on to the medium
  // pack.
  PlayerPrefsManager::IncreaseIapBoughtItemCount("small_multiplier");
  engine::Instantiate("Wallet/MultiplierItemsContainerView", engine::Layer::Popup, {{"havePageMechanic", false}});
  robot.WaitFor("medium_multiplier");
  for (const char* other : {"small_multiplier", "large_multiplier", "FreeZinto", "Multipliers/Right"})
    EXPECT_FALSE(robot.Sees(other)) << other;
}

TEST_F(Shop, RefusesToSellWhileTheStoreIsDown) {
  // Has to be set before the start, when the store is initialized.
  robot.beforeStart = [] { Robot::Services().store.initializeFailures = 1; };
  OpenShop();
  robot.Tap("small_multiplier/Buy");
  EXPECT_TRUE(robot.HasLogged("IAP Service is not initialized!"));
  // The refusal must leave nothing over the page that would block this tap.
  robot.Tap("BottomBar/Games");
}

TEST_F(Shop, TicksSubscriptionsAndLocksTheirSiblings) {
  OpenShop();
  engine::terms::SetLanguage("Turkish");
  // The centre of the first card is the reference: after a turned page the next card has to sit on
  // the same point. A drag of 120 springs back, one of 400 turns the page.
  const QPointF card = robot.CentreOf("small_multiplier");
  robot.Drag(card, card - QPointF(120, 0));
  robot.Wait(0.5f);
  EXPECT_EQ(robot.CentreOf("small_multiplier"), card);
  robot.Drag(card, card - QPointF(400, 0));
  robot.Wait(0.5f);
  EXPECT_EQ(robot.CentreOf("medium_multiplier"), card);

  Buy("medium_multiplier/Buy");
  robot.WaitFor("medium_multiplier/Tick");
  EXPECT_TRUE(robot.TextOf("medium_multiplier/Time").endsWith("2 Gün"));
  EXPECT_EQ(Robot::Events().Count("pltf_multiplier_activated"), 1);
  robot.Screenshot("shop_multiplier_tr");
  robot.Tap("Multipliers/Right");
  robot.Wait(0.5f);
  EXPECT_FALSE(robot.CanTap("large_multiplier/Buy"));

  // A running small pack does not stop the purchase of the infinite one, but the infinite one
  // locks the large pack.
  Buy("small_size_noads/Buy");
  Buy("infinite_size_noads/Buy");
  robot.WaitFor("infinite_size_noads/Tick");
  EXPECT_FALSE(robot.CanTap("large_size_noads/Buy"));
  robot.Screenshot("shop_no_ads_tr");
}

TEST_F(Shop, ANoAdsPackThatRunsOutTurnsItsReadoutOff) {
  OpenShop();
  Buy("small_size_noads/Buy");
  // Written as functions so that the values are read anew at each check.
  const auto isRunning = [&] { return robot.WaitFor("NoAdsTime")->property("isRunning").toBool(); };
  const auto opacity = [&] { return robot.WaitFor("NoAdsTime")->opacity(); };
  robot.WaitUntil("the time left", isRunning);
  EXPECT_TRUE(robot.TextOf("NoAdsTime").startsWith("23:59:"));
  EXPECT_DOUBLE_EQ(opacity(), 1);

  // Leaves about two seconds of the 24 hours, so the pack still runs after one second and has
  // ended after two more.
  robot.Clock().Advance(24 * 3600 - 2);
  robot.Wait(1);
  EXPECT_TRUE(isRunning());
  robot.Wait(2);
  EXPECT_FALSE(isRunning());
  EXPECT_EQ(robot.TextOf("NoAdsTime"), engine::terms::Text("Shop/Off"));
  EXPECT_DOUBLE_EQ(opacity(), 0.6);
}

TEST_F(Shop, ASwipeCutShortByAnotherTabLeavesTheArrowsWorking) {
  OpenShop();
  const QPointF centre = robot.CentreOf("small_multiplier");
  robot.Tap("Multipliers/Right");
  // Tapped without a wait, while the strip is still moving. If the broken-off swipe went on
  // counting as running, the arrow would not work after the return.
  robot.Tap("BottomBar/Games");
  robot.Tap("BottomBar/Shop");
  robot.Wait(0.5f);
  EXPECT_EQ(robot.CentreOf("small_multiplier"), centre);
  robot.Tap("Multipliers/Right");
  robot.Wait(0.5f);
  EXPECT_EQ(robot.CentreOf("medium_multiplier"), centre);
}

TEST_F(Shop, PaysTokensForAnAdOrACredit) {
  OpenShop();
  // Three steps lead from the first page to the fourth and last, where the right arrow disappears.
  for (int page = 1; page < 4; ++page) {
    robot.Tap("Multipliers/Right");
    robot.Wait(0.5f);
  }
  EXPECT_FALSE(robot.Sees("Multipliers/Right"));
  const auto before = Wallet().Zinto;
  // The amount is a change and not a total: 1 minus what is held leaves exactly one credit, so
  // with 3 held it sends -2.
  robot.Await(backend::ZintoClientApi::UpdateSkipAds({1 - Wallet().SkipAdsAmount, foundation::TransactionType::Use}));
  robot.Screenshot("shop_free");

  // The number is both the round and the count of ads asked for by its end. Round 0 spends the
  // credit, for 25 tokens and no ad; round 1 has no credit left and shows one ad, for 50 in total.
  for (const int ads : {0, 1}) {
    robot.Tap("FreeZinto/Watch");
    robot.WaitUntil("the tokens", [&] { return Wallet().Zinto == before + 25 * (ads + 1); });
    EXPECT_EQ(Wallet().SkipAdsAmount, 0);
    EXPECT_EQ(std::ssize(Robot::Services().ads.prompt.asked), ads);
  }
}

TEST_F(Shop, OffersTheWelcomePackFromTheFourthStartUntilItIsBought) {
  StartSession(4);
  robot.WaitFor("IapOffer/first_time_welcome_pack");
  robot.Wait(0.5f);
  robot.Screenshot("offer_welcome");
  Buy("IapOffer/BuyOffer");
  robot.Tap("IapOffer/Close");

  bool hasGoneOn = false;
  // The callback is what the game would go on with, and it has to have run once the offer is
  // closed.
  platform::Navigator::Current().CheckSkipAdsOffers({engine::App(), [&] { hasGoneOn = true; }}, {});
  robot.WaitFor("IapOffer/small_size_skipads");
  robot.Wait(0.5f);
  robot.Screenshot("offer_skip_ads");
  robot.Tap("IapOffer/Close");
  EXPECT_TRUE(hasGoneOn);

  // The welcome pack is bought by now, so the opening ladder has moved on to the next pack.
  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Games");
  robot.WaitFor("IapOffer/jackpot_joy_pack");
}

TEST_F(Shop, SpacesItsOffersByTheGamesPlayed) {
  StartSession(5);
  // Tells whether the offer came up and closes it if so. A second call that returns false
  // therefore shows that no further offer was waiting behind the first.
  const auto dismiss = [this](const QString& pack) {
    robot.Wait(0.5f);
    if (!robot.Sees("IapOffer/" + pack)) return false;
    robot.Screenshot("offer_" + pack);
    robot.Tap("IapOffer/Close");
    return true;
  };

  EXPECT_TRUE(dismiss("first_time_welcome_pack"));
  // A later sign-in offers the opening pack again, and arms nothing twice.
  backend::ZintoClientApi::OnClientAuthenticated.Raise();
  EXPECT_TRUE(dismiss("first_time_welcome_pack"));
  EXPECT_FALSE(dismiss("first_time_welcome_pack"));
  // Over five games the no-ads offer comes at games 0 and 4, every fourth ad, and the multiplier
  // offer at games 0 and 3, every third game end.
  for (int game = 0; game < 5; ++game) {
    ads::AdsManager::OnInterAdsShowed.Raise();
    EXPECT_EQ(dismiss("small_size_noads"), game % 4 == 0) << game;
    EXPECT_FALSE(dismiss("small_size_noads")) << game;
    platform::PlatformGameSessionHandler::OnGameEnd.Raise(0);
    EXPECT_EQ(dismiss("small_multiplier"), game % 3 == 0) << game;
    EXPECT_FALSE(dismiss("small_multiplier")) << game;
  }
  platform::PlatformManager::OnZintoInsufficientForGame();
  EXPECT_TRUE(dismiss("small_size_zinto"));
}

}  // namespace
}  // namespace wallet
