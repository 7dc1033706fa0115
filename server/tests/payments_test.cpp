/*
 * Drives the wallet's payment routes over HTTP: accounts are linked to payment methods, the
 * soft_dollar balance is paid out, and the history is read back. The tests start signed in with a
 * balance of 12.5 on a clock that moves only through Wait, so sums and timestamps are compared
 * exactly. Within a test the order of calls matters, because an answer depends on the links and
 * payouts made before it.
 */
#include <QImage>

#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Payments : public Served {
 protected:
  Payments() {
    SignIn();
    server->SetWallet({.soft_dollar = 12.5});
  }

  Json Methods() { return Api("GET wallet/payment_methods/").Data(); }
  Answer Link(const char* method, const char* account, const Fields& headers = {}) {
    return Api("POST wallet/link/payment_method",
               {{"account_id", account}, {"payment_method_id", method}, {"institution_id", ""}}, headers);
  }
  Answer PayOut(const char* method) { return Api("POST transactions/", {{"payment_method_id", method}}); }
  Json History(const char* method) {
    return Api("POST transactions/history?interval=40", {{"payment_method", method}}).Data();
  }
  // The bearer is a parameter so that a test can pair one player's token, or the server token,
  // with another player's id.
  Answer BankLink(const std::string& bearer, const std::string& id) {
    return Kit("POST payment/plaid/getLink", bearer, {{"qel_id", id}});
  }
};

TEST_F(Payments, AccountsAreLinkedForOnePlayer) {
  EXPECT_TRUE(Link("1", " ").Is(Error::BadAccountId));
  EXPECT_TRUE(Link("9", "4711").Is(Error::NotFound));
  // Api keeps a header that the caller passes, so "guess" replaces the real server token instead
  // of joining it.
  EXPECT_TRUE(Link("1", "4711", {{"server_token", "guess"}}).Is(Error::Unauthorized));
  EXPECT_EQ(Link("1", "4711").status, 200);
  const Json methods = Methods();
  EXPECT_EQ(methods[0]["account_id"], "4711");
  EXPECT_EQ(methods[2]["payment_name"], "Z\u0131ve Duvod");
  const QByteArray icon = QByteArray::fromStdString(methods[2]["icon_data"].get<std::string>());
  EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(icon)).isNull());
  // Signing in replaces the access token, so the next list is the second player's, where method 1
  // has no account.
  SignIn("other");
  EXPECT_TRUE(Methods()[0]["account_id"].is_null());
}

TEST_F(Payments, TheExchangeTakesTheWholeBalanceAtOnce) {
  EXPECT_TRUE(PayOut("1").Is(Error::MethodNotLinked));
  Link("1", "108060000");
  // The refusal must leave the balance alone: after relinking, the payout still finds 12.5 to
  // take.
  EXPECT_TRUE(PayOut("1").Is(Error::ExchangeRefused));
  Link("1", "4711");
  EXPECT_EQ(PayOut("1").Code(), 201);
  EXPECT_EQ(server->Wallet(), Balances());
  EXPECT_TRUE(PayOut("1").Is(Error::NothingToPayOut));
  EXPECT_EQ(History("1").size(), 1);
  // One week more than the interval=40 that History asks for, so the payout drops out of the list.
  Wait(std::chrono::weeks(41));
  EXPECT_EQ(History("1"), Json::array());
}

TEST_F(Payments, ABankPayoutIsPendingUntilItArrivesOrComesBack) {
  Link("3", "TR330006100519786457841326");
  const Answer payout = PayOut("3");
  EXPECT_EQ(payout.Code(), 202);
  // The rate is 34: 12.5 * 34 = 425.
  EXPECT_EQ(payout.Data(),
            (Json{{"requested_coin", 12.5}, {"requested_crypto_coin", 425}, {"requested_crypto_type", "TRY"}}));
  // Here amount_coin carries the 425 and amount_converted the 12.5 from the wallet; the end time
  // stays null while the payout is pending.
  EXPECT_EQ(History("3").at(0), (Json{{"id", "1"},
                                      {"user_id", kit_id},
                                      {"payment_id", "TR330006100519786457841326"},
                                      {"payment_method", 3},
                                      {"status", 0},
                                      {"amount_coin", 425},
                                      {"amount_converted", 12.5},
                                      {"transaction_start_time", "2024-05-01 12:00:00Z"},
                                      {"transaction_end_time", nullptr}}));

  // With money in the wallet again, the refusal can only come from the pending payout.
  server->SetWallet({.soft_dollar = 3});
  EXPECT_TRUE(PayOut("3").Is(Error::PayoutPending));
  Wait(10min);
  EXPECT_EQ(PayOut("3").Code(), 202);
  server->SettlePayouts(PayoutStatus::Failed);
  // The history runs from newest to oldest: entry 0 is the failed payout of 3, which returns to
  // the wallet, and entry 1 the earlier one, settled during the wait.
  EXPECT_EQ(History("3").at(0)["status"], 2);
  EXPECT_EQ(History("3").at(1)["status"], 1);
  EXPECT_EQ(server->Wallet().soft_dollar, 3);
}

TEST_F(Payments, TheBankLinkPageRecordsTheBankOnce) {
  const std::size_t listed = Methods().size();
  const auto link = BankLink(kit_token, kit_id).json.at("link").get<std::string>();
  EXPECT_THAT(Visit(link).body, HasSubstr("Oakmere Savings"));
  // Opening the page records nothing; only action=finish does, and it uses the link up.
  EXPECT_EQ(Methods().size(), listed);
  EXPECT_THAT(Visit(link + "&action=finish").body, HasSubstr("url=zinto://"));
  EXPECT_EQ(Visit(link + "&action=finish").status, 404);
  EXPECT_EQ(Methods().at(listed)["is_belong_to_mediator"], true);
  EXPECT_EQ(PayOut("101").Code(), 202);

  const std::string first = kit_id;
  SignIn("other");
  // The token now belongs to the second player but the id to the first, which is refused; the
  // server token may name a player itself.
  EXPECT_EQ(BankLink(kit_token, first).status, 400);
  EXPECT_EQ(BankLink(server_token, kit_id).status, 200);
}

TEST_F(Payments, LegalTextsFollowTheBrowsersLanguage) {
  EXPECT_THAT(Send("GET api/v1/views/lightingText", {{"Accept-Language", "tr-TR"}}).body, HasSubstr("Aydınlatma"));
  EXPECT_THAT(Send("GET api/v1/views/explicitConsentText", {{"Accept-Language", "de"}}).body,
              HasSubstr("Explicit consent"));
}

}  // namespace
}  // namespace server
