#include "app/sheets/sheets.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "engine/time/clock.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/served_rig.h"

namespace app {
namespace {

using sdk::local::StandIns;

// The app locks input and stops game time while it waits for a service, so every sheet is tried that way.
class Sheets : public testing::TestWithParam<const char*> {
 protected:
  Sheets() {
    rig.Start();
    engine::terms::SetLanguage(GetParam());
    rig.Show("import Zinto.Ui\nBackdrop {}");
    InstallSheets();
    // A sheet that obeyed this gate, or that needed game time to open, would be stuck in these
    // tests.
    engine::input::SetGate(engine::input::Gate::App, false);
    engine::clock::SetTimeScale(0);
  }

  // The language code keeps the pictures of the two runs apart, as in "sheet-ad-tr".
  void Look(const QString& name) {
    rig.Wait(0.5f);
    rig.Screenshot("sheet-" + name + '-' + engine::terms::Current().code);
  }

  robot::ServedRig rig;
};

// The generator returns the language itself, so a case is listed with /English or /Turkish at its
// end.
INSTANTIATE_TEST_SUITE_P(, Sheets, testing::Values("English", "Turkish"), [](const auto& info) { return info.param; });

TEST_P(Sheets, AnAdRewardsOnlyWhoStaysToItsEnd) {
  auto& ads = StandIns::Current().ads;
  int rewards = 0;
  ads.rewarded.OnRewardReceived.Listen(engine::App(), [&] { ++rewards; });
  ads.Initialize("key", "user");
  // The ad is loaded anew for each showing, and the two steps give the load time to finish before
  // Show.
  const auto show = [&] {
    ads.Load(sdk::AdFormat::Rewarded, "unit");
    rig.Step(2);
    ads.Show(sdk::AdFormat::Rewarded, "unit", {});
  };

  show();
  Look("ad");
  // Half a second in, the ad cannot be finished yet. Closing it now must leave the count at 0, and
  // the second showing, which is finished, brings it to 1.
  EXPECT_FALSE(rig.CanTap("AdSheet/Finish"));
  rig.Tap("AdSheet/Close");
  rig.WaitUntilGone("AdSheet");
  EXPECT_EQ(rewards, 0);

  show();
  rig.Tap("AdSheet/Finish");
  rig.WaitUntilGone("AdSheet");
  EXPECT_EQ(rewards, 1);

  ads.ShowMediationDebugger();
  Look("mediation");
  rig.Tap("MediationSheet/Close");
  rig.WaitUntilGone("MediationSheet");
}

TEST_P(Sheets, TheStoreSellsDeclinesAndCancels) {
  auto& store = StandIns::Current().store;
  for (const auto& [id, price] : store.priceList.prices) EXPECT_TRUE(engine::terms::Has("Sheet/Product/" + id));
  // Both listeners write into one list, so the comparison at the end checks the order as well as
  // the kind of the outcomes.
  QStringList outcomes;
  store.OnPurchaseCompleted.Listen(engine::App(), [&](const sdk::Purchase& bought) { outcomes << bought.productId; });
  store.OnPurchaseFailed.Listen(
      engine::App(), [&](const sdk::PurchaseFailure& failure) { outcomes << engine::NameOf(failure.reason); });
  store.Initialize({{"medium_size_skipads"}});
  rig.Step(2);

  // The order of the buttons is the order of the expected outcomes: Close gives UserCancelled,
  // Decline gives PaymentDeclined and Buy gives the product's id.
  for (const QString button : {"Close", "Decline", "Buy"}) {
    store.InitiatePurchase("medium_size_skipads");
    Look("store");
    EXPECT_EQ(rig.TextOf("StoreSheet/Price"), "$2.49");
    rig.Tap("StoreSheet/" + button);
    rig.Step(2);
  }
  EXPECT_EQ(outcomes, QStringList({"UserCancelled", "PaymentDeclined", "medium_size_skipads"}));
}

TEST_P(Sheets, TheStoreDrawsWhatAProductBrings) {
  auto& store = StandIns::Current().store;
  // Pairs a product id with the ending of its picture's name: xlarge_size_zinto has to show
  // StoreSheet/Product_token.
  const std::pair<QString, QString> cases[] = {{"small_size_noads", "noads"},
                                               {"medium_size_skipads", "skipads"},
                                               {"large_multiplier", "multiplier"},
                                               {"coin_rush_pack", "pack"},
                                               {"xlarge_size_zinto", "token"}};
  std::vector<sdk::ProductDefinition> products;
  for (const auto& [id, kind] : cases) products.push_back({id});
  store.Initialize(products);
  rig.Step(2);
  for (const auto& [id, kind] : cases) {
    store.InitiatePurchase(id);
    rig.Wait(0.5f);
    // EXPECT and not ASSERT, so that after a missing picture the sheet is still closed and the
    // other products are tried.
    EXPECT_TRUE(rig.Sees("StoreSheet/Product_" + kind)) << id.toStdString();
    rig.Tap("StoreSheet/Close");
    rig.WaitUntilGone("StoreSheet");
  }
}

TEST_P(Sheets, TheAccountTheStarsAndTheShareTargetReachTheirServices) {
  StandIns& services = StandIns::Current();
  // The result is awaited only after the tap, since the sign-in cannot end before the sheet has
  // its answer.
  const auto signIn = services.googleSignIn.SignIn();
  Look("account");
  rig.Tap("AccountSheet/Account1");
  // Accounts are numbered from 0, so Account1 is the second in the list.
  EXPECT_EQ(rig.Await(signIn).user.value().userId, services.googleSignIn.accounts[1].id);

  // The launch needs what the request returns, so the request is awaited first.
  const auto review = services.review.LaunchReviewFlow(rig.Await(services.review.RequestReviewFlow()).value());
  rig.Tap("ReviewSheet/Star4");
  Look("review");
  rig.Tap("ReviewSheet/Submit");
  EXPECT_TRUE(rig.Await(review));
  EXPECT_EQ(services.review.stars, 4);

  const auto share = services.sharing.Share({"Subject", "Come and play Zinto with me!", "https://zinto.example/"});
  Look("share");
  rig.Tap("ShareSheet/Clipboard");
  EXPECT_EQ(rig.Await(share).result, sdk::ShareResult::Shared);
  // The text and the link are joined by a space, and the subject is left out.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Come and play Zinto with me! https://zinto.example/");
}

TEST_P(Sheets, TheBackKeyClosesTheSheetAndNotThePageBehindIt) {
  int backs = 0;
  engine::input::OnBack.Listen(engine::App(), [&] { ++backs; });
  // Tried with the gate shut and then open. With it open, a key press that got past the sheet
  // would reach the listener and raise the count.
  for (const bool isInputOn : {false, true}) {
    engine::input::SetGate(engine::input::Gate::App, isInputOn);
    const auto share = StandIns::Current().sharing.Share({});
    rig.Step(2);
    rig.Back();
    EXPECT_EQ(rig.Await(share).result, sdk::ShareResult::NotShared);
    rig.Step(2);
    EXPECT_EQ(backs, 0);
  }
  // The loop has left the gate open and no sheet is up, so the same key now reaches the app. This
  // also proves that the listener worked all along.
  rig.Back();
  rig.Step(2);
  EXPECT_EQ(backs, 1);
}

TEST_P(Sheets, TheWebViewShowsItsPageAndCanAlwaysBeLeft) {
  auto& view = StandIns::Current().webView;
  // The served page has two links. Link0 is the first, which leads to another page of the same
  // server, so the title must change.
  rig.Server().Force("start", server::Fault::Answer(200, R"(<h1>Link your bank</h1><p>Choose one.</p>
      <a href="/promotions/coin">First Bank</a> <a href="zinto://cancelled">Cancel</a>)"));
  view.Open(rig.localAddress + "/start", {});
  Look("web");
  rig.Tap("WebSheet/Link0");
  rig.Step(3);
  EXPECT_TRUE(rig.TextOf("WebSheet/Title").contains("Nova Coin"));

  // Opened while the sheet is still up. A page that fails shows its own text and must still leave
  // a working Close button.
  view.Open(rig.localAddress + "/nowhere", {});
  rig.WaitFor(robot::Term("Sheet/Web/Failed"));
  Look("web-failed");
  rig.Tap("WebSheet/Close");
  rig.WaitUntilGone("WebSheet");
  EXPECT_FALSE(view.IsOpen());
}

}  // namespace
}  // namespace app
