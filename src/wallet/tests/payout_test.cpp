/*
 * Drives the app through a robot against a local server to check payouts: signing in, linking a
 * pay id or a bank, transferring, and reading the history afterwards. Money is credited on the
 * server, so the client has to restart or fetch its wallet again before a new balance shows.
 * Faults are forced on a route ahead of the step that should meet them, and requests, log lines
 * and analytics events serve as evidence beside what the screen shows. The last two tests check
 * the IBAN rules and the parsing of link results without a robot.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/device.h"
#include "engine/io/preferences.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/navigator.h"
#include "server/local_server.h"
#include "tests/robot/robot.h"
#include "wallet/accounts/web_view_mediator.h"
#include "wallet/history/history_lists.h"
#include "wallet/page/payout_rules.h"

namespace wallet {
namespace {

using foundation::PageType;
using server::Currency;
using server::Fault;

// Twenty-four digits without the country letters; the validity check refuses the same number with
// TR in front.
constexpr char IBAN[] = "330006701000000012345678";

class Payout : public testing::Test {
 protected:
  // Credits one at a time, so that the history gets separate entries: 0.25 with 25 entries makes
  // 25 rows rather than one of 6.25. The client learns of the money through the restart in Reopen.
  void StartWith(double dollars, int entries = 1) {
    robot.StartAsVeteran();
    for (int entry = 0; entry < entries; ++entry) robot.Server().Credit(Currency::SoftDollar, dollars);
    Reopen();
  }

  // Someone who knows the wallet starts on it.
  void Reopen() {
    robot.Restart();
    robot.WaitForHub();
    robot.WaitFor("Exchange/Balance");
  }

  // The first tap on Transfer leads a guest to the sign-in instead of a payout, so this has to
  // come before the linking steps.
  void LinkGoogle() {
    robot.Tap("Transfer");
    robot.Wait(1);
    robot.Screenshot("payout_sign_in");
    robot.Tap("GoogleSignIn/SignIn");
    robot.WaitUntilGone("GoogleSignIn");
  }

  // Needs a linked Google account. Checks on the way that Link stays off until an id has been
  // typed.
  void LinkPayId(const QString& payId) {
    robot.Tap("Exchange/Transfer");
    robot.Tap("HaveAccount");
    robot.Screenshot("payout_link_page");
    robot.Tap("PayId");
    EXPECT_FALSE(IsOn("LinkPage/Link"));
    robot.Type(payId);
    EXPECT_TRUE(IsOn("LinkPage/Link"));
    robot.PressKey(Qt::Key_Return);
    robot.WaitUntilGone("LinkPage");
  }

  // Empties the field through its inner input first, so that a second call replaces the text, as
  // the test with a wrong and then a right IBAN needs.
  void Enter(const char* field, const QString& text) {
    robot.Tap(field);
    qobject_cast<QQuickItem*>(robot.Find(field)->property("input").value<QObject*>())->setProperty("text", "");
    robot.Type(text);
    robot.PressKey(Qt::Key_Return);
  }

  // Its button works once it has opened.
  void ClosePopup() {
    robot.WaitFor("Ok");
    robot.Wait(1);
    robot.Tap("Ok");
  }

  // Reads the property instead of trying a tap, because a greyed button can still take one: a tap
  // on it is what brings up the limit warning.
  bool IsOn(const char* button) { return robot.WaitFor(button)->property("interactable").toBool(); }
  int Sent(const std::string& route) { return static_cast<int>(robot.Server().Requests(route).size()); }

  robot::Robot robot;
};

TEST_F(Payout, AGuestGetsTheMoneyToTheExchange) {
  StartWith(12.5);
  // Without the stored flag the rating popup may show again, and the wait for it after the payout
  // depends on that.
  engine::preferences::Delete("IsRateUsPopUpShowed");
  EXPECT_EQ(robot.TextOf("Exchange/Balance"), "$12.5");
  robot.Wait(1);
  robot.Screenshot("payout_exchange");
  LinkGoogle();
  LinkPayId("123456789");
  EXPECT_EQ(Sent("wallet/link/payment_method"), 1);

  robot.Tap("Transfer");
  robot.WaitFor(robot::Term("PopUpStatusCode_201"));
  ClosePopup();
  robot.WaitFor("RateUs");
  EXPECT_EQ(robot.TextOf("Exchange/Balance"), "$0");
  // With $0 left there is nothing to transfer.
  EXPECT_FALSE(IsOn("Transfer"));

  // From the second payout on, the minimum is higher.
  robot.Server().Credit(Currency::SoftDollar, 12.5);
  Reopen();
  robot.Tap("PayoutsTab");
  robot.WaitFor(robot::Term("History/Completed"));
  EXPECT_TRUE(robot.TextOf("Payouts").contains("$12.5"));
  // The completed payout has already sent a transaction, so the list is emptied for the count of 0
  // at the end to speak of the next tap alone.
  robot.Server().ClearRequests();
  robot.Tap("Transfer");
  robot.WaitFor("Limit");
  robot.Wait(0.6f);
  EXPECT_TRUE(robot.TextOf("Limit").contains("$15"));
  // The warning stands clear of the greyed button as it fades, rather than over its caption.
  const auto sceneRect = [&](const char* name) {
    const QQuickItem* item = robot.Find(name);
    return item->mapRectToScene(item->boundingRect());
  };
  robot.Wait(0.3f);
  EXPECT_FALSE(sceneRect("Limit").intersects(sceneRect("Transfer")));
  robot.Screenshot("payout_limit");
  robot.Wait(1);
  // Once the warning has gone the button takes taps again.
  EXPECT_TRUE(robot.CanTap("Transfer"));
  // $12.5 is below the $15 minimum, so the tap ends at the warning and no request goes out.
  EXPECT_EQ(Sent("transactions/"), 0);
}

TEST_F(Payout, AFailedTransferKeepsTheMoneyAndGivesInputBack) {
  StartWith(20);
  LinkGoogle();
  // A link that gets no answer leaves the page as it was.
  robot.Server().Force("wallet/link/payment_method", Fault::CutOff());
  robot.Tap("Exchange/Transfer");
  robot.Tap("HaveAccount");
  robot.Tap("PayId");
  robot.Type("108060000");
  robot.PressKey(Qt::Key_Return);
  // The event is raised for a failure too, which makes it the sign that the attempt is over; its
  // issuccess value tells the two apart.
  robot.WaitUntil("the failure", [&] { return robot.Events().Count("pltf_wallet_binance_link_complete") == 1; });
  EXPECT_EQ(robot.Events().Last("pltf_wallet_binance_link_complete").Get<QString>("issuccess"), "False");
  robot.Wait(1);
  // Closed only if it is there, since a popup left open would cover the button tapped next.
  if (robot.Sees("Ok")) ClosePopup();
  robot.Tap("LinkPage/Link");
  robot.WaitUntilGone("LinkPage");

  // The fault is used up by one request, so the first tap below gets no answer and the second goes
  // through to the refusal.
  robot.Server().Force("transactions/", Fault::CutOff());
  robot.Tap("Transfer");
  robot.WaitUntil("the failure", [&] { return robot.Events().Count("pltf_wallet_transfer_complete") == 1; });
  robot.Wait(1);
  if (robot.Sees("Ok")) ClosePopup();
  EXPECT_FALSE(robot.Sees("Refusal"));

  robot.Tap("Transfer");
  robot.WaitFor("Refusal");
  robot.Wait(0.5f);
  robot.Tap("Refusal/Go");
  robot.WaitUntil("the sign-up page", [&] { return robot.OpenedLinks().size() == 1; });
  robot.Screenshot("payout_refusal");
  // Neither the unanswered transfer nor the refused one takes money.
  EXPECT_EQ(robot.TextOf("Exchange/Balance"), "$20");
}

TEST_F(Payout, TheBankPaysOnlyToAnAccountThatTheBackendAccepted) {
  StartWith(15);
  LinkGoogle();
  engine::terms::SetLanguage("Turkish");
  robot.Tap("Exchange/Back");
  robot.WaitFor("Method_Zıve Duvod");
  robot.Wait(1);
  robot.Screenshot("payout_cards");
  robot.Tap("Method_Zıve Duvod");
  robot.Tap("Bank/Transfer");

  // As long as the right number, with just the seventh digit changed from 7 to 1, so the refusal
  // comes from the content and not from the length.
  Enter("Iban", "330006101000000012345678");
  EXPECT_TRUE(robot.Sees("Wrong"));
  robot.Screenshot("payout_form");
  Enter("Iban", IBAN);
  Enter("Name", "Ada <b>Yılmaz");
  // A valid number and a name are not enough; the box has to be ticked as well.
  EXPECT_FALSE(IsOn("Save"));
  robot.Tap("Tick");
  robot.Tap("Information");
  EXPECT_TRUE(robot.OpenedLinks().value(0).endsWith("/api/v1/views/lightingText"));

  // The refused save must not count as a linked account. Coming back therefore leads to the form
  // again, where Save works without anything being typed a second time.
  robot.Server().Force("wallet/link/payment_method", Fault::Refuse(18006));
  robot.Tap("Save");
  ClosePopup();
  robot.Tap("Bank/Back");
  robot.Tap("Method_Zıve Duvod");
  robot.Tap("Bank/Transfer");
  robot.Tap("Save");
  // The country letters and the 24 digits make 26 characters, shown as six groups of four and one
  // of two.
  EXPECT_EQ(robot.TextOf("IbanText"), "Iban No:TR33 0006 7010 0000 0012 3456 78");

  robot.Tap("Bank/Transfer");
  robot.WaitFor(robot::Term("PopUpStatusCode_202"));
  ClosePopup();
  robot.Tap("PayoutsTab");
  robot.WaitFor(robot::Term("History/Pending"));
  robot.Screenshot("payout_bank");
  EXPECT_EQ(Sent("transactions/"), 1);

  // The pending payout holds back the next, which the page judges when it is shown.
  robot.Server().Credit(Currency::SoftDollar, 20);
  // Fetches the wallet in place, so that the new $20 reaches the client without a restart.
  robot.Await(backend::ZintoClientApi::GetUserWallet({}));
  robot.Tap("Bank/Back");
  robot.Tap("Method_Zıve Duvod");
  EXPECT_EQ(robot.TextOf("Bank/Balance"), "$20");
  EXPECT_FALSE(IsOn("Bank/Transfer"));
}

TEST_F(Payout, ABankLinkedInTheWebViewGetsItsCardAtOnce) {
  StartWith(20);
  LinkGoogle();
  // The web view finishes the bank's flow by itself, with no taps inside it.
  robot.Services().webView.automatic = sdk::local::WebViewAnswer::Finish;
  robot.Back();
  robot.WaitFor("LinkBank");
  robot.Wait(1);
  // From here on the count of method fetches belongs to the link: one brings the new card, and the
  // transfer at the end adds none.
  robot.Server().ClearRequests();
  robot.Tap("LinkBank");
  // Both halves are needed: before the view opens it is not open either, and once it has opened
  // the flow may still be running.
  robot.WaitUntil("the flow to end",
                  [&] { return !robot.Services().webView.opened.isEmpty() && !robot.Services().webView.IsOpen(); });

  robot.WaitFor("Method_Harborline Bank");
  robot.Wait(1);
  EXPECT_EQ(Sent("wallet/payment_methods/"), 1);
  robot.Screenshot("payout_linked_bank_English");
  engine::terms::SetLanguage("Turkish");
  robot.Wait(1);
  robot.Screenshot("payout_linked_bank_Turkish");
  robot.Tap("Method_Harborline Bank");
  robot.Tap("LinkedBank/Transfer");
  robot.WaitFor(robot::Term("PopUpStatusCode_202"));
  EXPECT_EQ(robot.TextOf("LinkedBank/Balance"), "$0");
  EXPECT_EQ(Sent("wallet/payment_methods/"), 1);
}

TEST_F(Payout, ARefusedBankLinkLogsNoTokenAndLiftsTheWait) {
  robot.StartAsVeteran();
  robot.Server().Force("wallet/link/payment_method", Fault::Refuse(18006));
  const auto data = WebViewMediator::ParsePlaidLink(
      "zinto://done?public_token=public-secret-1&account_id=acc-9&institution_id=ins_3");
  WebViewMediator::SendDataToCorvane(data);
  robot.Await(WebViewMediator::SendDataToZintoBackend(data));
  robot.Wait(0.5f);
  // The institution may appear in the log, the public token may not.
  EXPECT_TRUE(robot.HasLogged("SendDataToZintoBackend: ins_3"));
  EXPECT_FALSE(robot.HasLogged("public-secret-1"));
  EXPECT_FALSE(robot.Sees("WaitOverlay"));
  // One request means that the refusal is not tried again.
  EXPECT_EQ(robot.Server().Requests("wallet/link/payment_method").size(), 1u);

  // A second opening takes the place of the first, and the way back closes it without a word of its address.
  auto& view = robot.Services().webView;
  const QString page = QString::fromStdString(robot.Server().BaseUrl()) + "api/v1/views/lightingText";
  WebViewMediator::OpenPlaid(page);
  WebViewMediator::OpenPlaid(page);
  // The page has to exist before it can be navigated.
  robot.WaitUntil("the page", [&] { return view.Page() != nullptr; });
  view.Navigate(QUrl("zinto://bank-link?status=linked&public_token=public-secret-2"));
  EXPECT_FALSE(view.IsOpen());
  EXPECT_TRUE(robot.HasLogged("message scheme: zinto!"));
  EXPECT_FALSE(robot.HasLogged("public-secret-2"));
}

TEST_F(Payout, TheListRecoversFromAFailedFetch) {
  // Set before the start and without an end, so that repeated fetches fail as well and the empty
  // list is what the page settles on.
  robot.Server().Force("wallet/payment_methods/", Fault::Refuse(10806), server::LocalServer::ALWAYS);
  robot.StartAsVeteran();
  robot.Tap("BottomBar/Wallet");
  robot.WaitFor(robot::Term("Wallet/NoMethods"));

  robot.Server().ClearFaults();
  // Leaving the tab and coming back has to be enough to recover, with no restart.
  robot.Tap("BottomBar/Games");
  robot.Tap("BottomBar/Wallet");
  robot.Tap("Method_Binance");
  robot.WaitFor("Exchange/Balance");
}

TEST_F(Payout, AClosedTabLeavesTheTopBarAlone) {
  robot.StartAsVeteran();
  const auto& openPage = platform::Navigator::Current().OpenPage;
  // No wait between the calls, so the wallet is asked for twice and left again at once.
  for (const auto page : {PageType::Wallet, PageType::Wallet, PageType::Games}) openPage(page);
  robot.Wait(1);
  // A listener left behind by the closed wallet would react to this and could disturb the top bar
  // of the games page.
  backend::BackendManager::OnGoogleAccountLink.Raise(true);
  robot.Wait(1);
  EXPECT_TRUE(robot.Sees("TopBar/Profile"));

  robot.Tap("BottomBar/Wallet");
  robot.WaitFor("Exchange/Balance");
  // The earlier openings must not have left a second copy of the page behind.
  EXPECT_EQ(robot.FindAll("Exchange/Balance").size(), 1);
}

TEST_F(Payout, TheHistoryGrowsByOnePageAtEachPull) {
  StartWith(0.25, 25);
  backend::EarningsHistoryProvider::OnChangeSoftDollar.Raise();
  robot.WaitFor("TopBar/Unseen");
  robot.Tap("TopBar/Money");
  const auto* list = qobject_cast<EarningHistoryList*>(robot.WaitFor("MoneyHistory/Earnings"));
  const auto rowCount = [list] { return (*list->rows)->rowCount(); };
  robot.Wait(1);
  EXPECT_EQ(rowCount(), 10);
  robot.Screenshot("payout_history");

  // One drag may not reach the end of the list, so up to eight are tried and the loop stops at the
  // first growth. From 10 rows the next count is 20; from 20 it is min(30, 25) = 25. A pull that
  // brought two pages at once would fail the check.
  for (const int before : {10, 20}) {
    for (int pull = 0; pull < 8 && rowCount() == before; ++pull) {
      robot.Drag({540, 1350}, {540, 550}, 0.6f);
      robot.Wait(2);
    }
    EXPECT_EQ(rowCount(), std::min(before + 10, 25));
  }
  // With all 25 entries loaded, a further pull adds nothing.
  robot.Drag({540, 1350}, {540, 550}, 0.6f);
  robot.Wait(2);
  EXPECT_EQ(rowCount(), 25);

  robot.Tap("OpenWallet");
  robot.WaitUntilGone("MoneyHistory");
  EXPECT_TRUE(robot.Sees("Exchange/Balance"));
  // Having opened the history clears the mark for unseen earnings.
  EXPECT_FALSE(robot.Sees("TopBar/Unseen"));
}

TEST_F(Payout, TheWalletWritesTimesAndAmountsAsTheDeviceDoes) {
  StartWith(2.5);
  // Both patterns expect the same day, once month first with a 12-hour clock and once day first
  // with a 24-hour clock. The amount differs in its decimal sign.
  const struct {
    QLocale locale;
    const char* language;
    QRegularExpression time;
    QString amount;
  } devices[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "English", QRegularExpression(R"(\b3/10/26 \d+:\d\d AM\b)"),
       "2.5"},
      {QLocale(QLocale::Turkish), "Turkish", QRegularExpression(R"(\b10\.03\.2026 \d\d:\d\d\b)"), "2,5"},
  };
  for (const auto& device : devices) {
    // Number and time formats follow the locale while the texts follow the language, so the two
    // are switched together, before the history opens.
    engine::Device::Current().locale = device.locale;
    engine::terms::SetLanguage(device.language);
    robot.Tap("TopBar/Money");
    robot.WaitFor("MoneyHistory/Earnings");
    robot.Wait(1);
    robot.Screenshot(QString("payout_history_") + device.language);
    const QString shown = robot.TextOf("MoneyHistory/Earnings");
    EXPECT_TRUE(shown.contains(device.time)) << shown.toStdString();
    // Compared as a whole word, because a plain search for 2.5 would also accept 12.5.
    EXPECT_TRUE(shown.split(' ').contains(device.amount)) << shown.toStdString();
    robot.Tap("MoneyHistory/OpenWallet");
    robot.WaitUntilGone("MoneyHistory");
    robot.WaitFor("Exchange/Balance");
    EXPECT_EQ(robot.TextOf("Exchange/Balance"), "$" + device.amount);
    EXPECT_EQ(robot.TextOf("Coins"), "USDT: " + device.amount);
    EXPECT_EQ(robot.TextOf("TopBar/Money"), "$" + device.amount);
  }
}

TEST_F(Payout, TheReminderLeadsToTheSignUpAndItsTimerEndsAfterTwoDays) {
  robot.StartAsVeteran();
  platform::Navigator::Current().OpenBinanceReminder();
  robot.Wait(2);
  // The last digit is left open, so the check holds for the first ten seconds of a 24-hour
  // countdown.
  EXPECT_TRUE(robot.TextOf("Reminder/Timer").startsWith("23:59:5"));
  robot.Screenshot("payout_reminder");
  robot.Tap("Reminder/Go");
  robot.WaitUntil("the sign-up page", [&] { return robot.OpenedLinks().size() == 1; });

  using foundation::PlayerPrefsManager;
  // Moves the stored time back instead of running the clock for two days. It relies on a time
  // having been stored already.
  PlayerPrefsManager::SaveBinanceCampaignRemainderTime(
      PlayerPrefsManager::GetBinanceCampaignRemainderTime()->addDays(-2));
  platform::Navigator::Current().OpenBinanceReminder();
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("Reminder/Timer"));
  robot.Tap("Reminder/Close");
  // Still the one link from before: closing the reminder opens none.
  EXPECT_EQ(robot.OpenedLinks().size(), 1);
}

TEST(PayoutRules, AnIbanNeedsItsLengthAndTheBanksCode) {
  // The grouped form has to pass as well, since that is how the number is shown.
  EXPECT_TRUE(IsIbanNumberValid(GroupedIbanNumber(IBAN)));
  // Nothing at all, two digits, the right number with country letters, and 23 digits where 24 are
  // needed.
  for (const char* wrong : {"", "33", "TR330006701000000012345678", "33000670100000001234567"})
    EXPECT_FALSE(IsIbanNumberValid(wrong)) << wrong;
}

TEST(PayoutRules, ABankLinkResultIsReadAsFarAsItIsSound) {
  // The key without a value is passed over, the plus becomes a space, and %26 turns into an
  // ampersand only after the query has been split, or the name would end at "My Bank". The second
  // account has a number but no name and is still kept.
  const auto data = WebViewMediator::ParsePlaidLink(
      R"(zinto://done?stray&account_name=My+Bank%26Co&accounts=[{"meta":{"name":"A"}},{"meta":{"number":"2"}}])");
  EXPECT_EQ(data.account_name, "My Bank&Co");
  EXPECT_FALSE(data.public_token);
  ASSERT_TRUE(data.accounts && data.accounts->size() == 2);
  EXPECT_EQ(data.accounts->back().meta->number, "2");
  // Broken JSON leaves the accounts unset instead of giving a partial list.
  EXPECT_FALSE(WebViewMediator::ParsePlaidLink("zinto://done?accounts=[{").accounts);
}

}  // namespace
}  // namespace wallet
