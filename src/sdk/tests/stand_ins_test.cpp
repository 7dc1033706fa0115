#include "sdk/local/stand_ins.h"

#include <gmock/gmock.h>

#include <QCryptographicHash>

#include "server/core/context.h"
#include "tests/robot/served_rig.h"

namespace sdk::local {
namespace {

StandIns& Local() { return StandIns::Current(); }

// The listener takes no arguments, so one helper serves events of every signature. It holds the
// list by reference.
template <class... Args>
void Note(engine::Event<Args...>& event, QStringList& heard, const char* name) {
  event.Listen(engine::App(), [&heard, name] { heard << name; });
}

TEST(LocalAds, RaisesTheEventsOfAViewInOrderAndNeverWithinTheCall) {
  robot::Rig rig;
  rig.Start();
  LocalAds& ads = Local().ads;
  QStringList heard;
  Note(ads.rewarded.OnLoadFailed, heard, "no fill");
  Note(ads.rewarded.OnDisplayFailed, heard, "failed");
  Note(ads.rewarded.OnDisplayed, heard, "displayed");
  Note(ads.rewarded.OnRevenuePaid, heard, "paid");
  Note(ads.rewarded.OnRewardReceived, heard, "reward");
  Note(ads.rewarded.OnHidden, heard, "hidden");
  ads.Initialize("key", "user");
  const auto view = [&](AdAnswer answer) {
    heard.clear();
    ads.prompt.automatic = answer;
    ads.Load(AdFormat::Rewarded, "unit");
    rig.Wait(1.1f);
    // Load may already have raised something, as it does without fill, so the check within the
    // call compares with this count and not with zero.
    const qsizetype before = heard.size();
    ads.Show(AdFormat::Rewarded, "unit", {});
    EXPECT_EQ(heard.size(), before);
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    rig.Step(3);
    return heard.join(", ");
  };

  EXPECT_EQ(view(AdAnswer::Watched), "displayed, paid, reward, hidden");
  EXPECT_EQ(view(AdAnswer::Abandoned), "displayed, paid, hidden");
  ads.displayFailures = 1;
  EXPECT_EQ(view(AdAnswer::Watched), "failed");
  // Without fill the load fails first, and the Show that follows must still end in an event of its
  // own.
  ads.hasFill = false;
  EXPECT_EQ(view(AdAnswer::Watched), "no fill, failed");
}

TEST(LocalStore, HandsAPurchaseOverAgainUntilItIsConfirmed) {
  robot::Rig rig;
  std::vector<Purchase> completed;
  const auto open = [&] {
    // Listens before Initialize, since unconfirmed purchases complete again once the store is
    // ready. Each restart needs a new listener for its new store.
    completed.clear();
    Local().store.OnPurchaseCompleted.Listen(engine::App(), [&](Purchase purchase) { completed.push_back(purchase); });
    // The second id is configured but not sold, so looking it up must give nothing.
    Local().store.Initialize({{"small_size_zinto"}, {"unheard_of"}});
    rig.Step(3);
  };
  rig.Start();
  open();
  EXPECT_FALSE(Local().store.ProductWithId("unheard_of"));
  Local().AgreeToEverything();
  Local().store.InitiatePurchase("small_size_zinto");
  // Comes while the first purchase is still open, so it must not complete as a second one.
  Local().store.InitiatePurchase("small_size_zinto");
  rig.Step(3);
  ASSERT_EQ(completed.size(), 1) << "one purchase at a time";
  const QString transaction = completed[0].transactionId;

  rig.Restart();
  open();
  ASSERT_EQ(completed.size(), 1);
  // The same transaction id shows that this is the old purchase handed over again and not a new
  // one.
  EXPECT_EQ(completed[0].transactionId, transaction);
  Local().store.ConfirmPurchase(transaction);

  rig.Restart();
  open();
  EXPECT_TRUE(completed.empty());
}

TEST(LocalGoogleSignIn, WritesItsClaimsIntoTheToken) {
  // The name has a letter outside ASCII, so its encoding is checked as well.
  EXPECT_EQ(IdTokenOf({"1", "a@b", "Aş"}), "local-google.eyJzdWIiOiIxIiwiZW1haWwiOiJhQGIiLCJuYW1lIjoiQcWfIn0");
}

TEST(Prompt, ARequestThatGivesWayIsStillAnswered) {
  robot::Rig rig;
  rig.Start();
  Prompt<int, int> prompt;
  const auto first = prompt.Ask(1);
  // Pushes out the first request, which is answered with int{}, that is 0. The 7 then goes to the
  // second, and the 8 finds nothing open.
  const auto second = prompt.Ask(2);
  prompt.Answer(7);
  prompt.Answer(8);
  EXPECT_EQ(rig.Await(first), 0);
  EXPECT_EQ(rig.Await(second), 7);
}

TEST(WebPage, FindsTheHeadingTheSentencesAndTheLinks) {
  const WebPage page = ReadWebPage(QUrl("http://bank.example/link?session=1"), R"(
    <html><head><title>Tab</title><style>p { color: red; }</style></head><body><img src="logo.png">
    <h1>Link your bank</h1><p>Fish &amp; chips</p>
    <a href="/link?bank=1&amp;go=1">First Bank</a>
    <a href="zinto://link?status=cancelled">Cancel</a>
    <meta http-equiv="refresh" content="0; url=zinto://link?a=1&amp;b=2"></body></html>)");
  EXPECT_EQ(page.title, "Link your bank");
  // The list would be longer if the style rules, the image or the text of a link were taken for
  // prose.
  EXPECT_EQ(page.paragraphs, QStringList{"Fish & chips"});
  ASSERT_EQ(page.links.size(), 2);
  EXPECT_EQ(page.links[0].label, "First Bank");
  EXPECT_EQ(page.links[0].url.toString(), "http://bank.example/link?bank=1&go=1");
  EXPECT_EQ(page.next.toString(), "zinto://link?a=1&b=2");
}

TEST(LocalWebView, WalksTheBankLinkToTheAppsOwnScheme) {
  robot::ServedRig rig;
  rig.Start();
  rig.Server().Transact([](server::Context& context) {
    // The row holds the SHA-256 digest of the session in hex, while the visit below presents the
    // plain "abc".
    const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Sha256).toHex();
    context.db.Run("INSERT INTO bank_link_sessions VALUES (1, ?, ?)",
                   {digest.toStdString(), context.now + std::chrono::hours(1)});
  });
  LocalWebView& view = Local().webView;
  QStringList queries;
  view.OnReceivedData.Listen(engine::App(), [&](const WebViewMessage& message) {
    queries << message.scheme + ' ' + message.query;
    // Closing here ends the wait below and raises the visit number, so Answer leaves the view
    // alone afterwards.
    view.Close();
  });
  WebViewOptions options;
  options.customSchemes << "zinto";

  for (const WebViewAnswer answer : {WebViewAnswer::Cancel, WebViewAnswer::Finish}) {
    view.automatic = answer;
    view.Open(rig.localAddress + "/bank-link?session=abc", options);
    rig.WaitUntil("the view to close", [&] { return !view.IsOpen(); });
  }
  EXPECT_EQ(queries, QStringList({"zinto ", "zinto status=linked"}));
}

}  // namespace
}  // namespace sdk::local
