/*
 * Checks the wallet from end to end: encrypted updates go in through the API, and balances,
 * refusals, ledger pages and the requests that the server recorded are compared with exact values.
 * The fixture signs a player in and empties the wallet, so expected totals follow from the amounts
 * in the test itself. The last test covers Decimal on its own, without a server.
 */
#include <future>

#include "server/core/crypto.h"
#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Made with "openssl enc -aes-256-cbc" under the fixture's key and IV.
const std::map<std::string, std::string> CIPHER_TEXTS = {
    {"1000", "wiFrdi2JTY+0x9psidiGYQ=="},      {"-10", "xpkytGBPrIRR93f+240Z0Q=="},
    {"-1", "V2YbUMOMR6LjhK39Dt+BqQ=="},        {"2,5", "2MBpLqjWVoHtl2F4KQHVPQ=="},
    {"0.0125", "sPnZCETA71SSWNpD48bvsw=="},    {"1.234568E+07", "EdVbFmrXYQ1Lr+oMHkuaRA=="},
    {"1E+30", "jiEQCHgPWkL+6N1NiSquqA=="},     {"NaN", "oh6giqxWgTxXsj9L8/pHzw=="},
    {"-Infinity", "0DSUl4GDb25/DNfcLGR6LQ=="}, {"-0.0125", "c82PQO0tu68fFdzEVbVObQ=="},
};

class Wallet : public Served {
 protected:
  Wallet() {
    SignIn();
    // Replaces the starting wallet of a new account. It writes no ledger row, so histories begin
    // empty too.
    server->SetWallet({});
  }

  // Takes amounts that have a cipher text above; the lookup throws for others. The default type 0
  // is None.
  Answer Update(const std::string& balance, const std::string& amount, int type = 0) {
    return Api("PUT wallet/" + balance + '/',
               {{"encryptedAmount", CIPHER_TEXTS.at(amount)}, {"transactionType", std::to_string(type)}});
  }
};

TEST_F(Wallet, DecryptsAmountsInEveryFormThatTheClientWrites) {
  server->SetWallet({.soft_dollar = 1, .jackpot_tickets = 1000, .skip_ads = 1000});
  // 1000 - 10 + 2.5 gives the 992.5 expected at the end; the comma counts as a decimal point.
  for (const char* amount : {"1000", "-10", "2,5"}) EXPECT_EQ(Update("zinto", amount).status, 200);
  // More than one update may credit, but read all the same.
  EXPECT_TRUE(Update("zinto", "1.234568E+07").Is(Error::BadAmount));
  EXPECT_EQ(server->Requests("wallet/zinto/").at(1).decrypted_amount, Decimal(-10));
  // The refused amount is recorded too, as the handler stores it before comparing it with the
  // ceiling.
  EXPECT_EQ(server->Requests("wallet/zinto/").at(3).decrypted_amount, Decimal(12345680));
  Update("skip_ads", "-1", 3);
  Update("jackpot_ticket", "-10", 3);
  EXPECT_EQ(Update("soft_dollar", "-0.0125").json, Json::parse(R"({"code": 200, "status": "success", "data":
      {"zinto": 992.5, "soft_dollar": 0.9875, "skip_ads_amount": 999, "jackpot_draw_amount": 990}})"));
}

TEST_F(Wallet, RefusedUpdatesChangeNothing) {
  // On an empty wallet, a debit of 1 meets each balance's own error. Fractions fail on the two
  // balances that count whole things.
  const std::vector<std::tuple<std::string, std::string, Error>> cases = {
      {"zinto", "-1", Error::NotEnoughTokens},     {"soft_dollar", "-1", Error::NotEnoughMoney},
      {"skip_ads", "-1", Error::NotEnoughSkipAds}, {"jackpot_ticket", "-1", Error::NoJackpotTicket},
      {"skip_ads", "2,5", Error::BadAmount},       {"jackpot_ticket", "2,5", Error::BadAmount},
      {"zinto", "NaN", Error::BadAmount},          {"zinto", "-Infinity", Error::BadAmount},
      {"zinto", "1E+30", Error::BadAmount}};
  for (const auto& [balance, amount, error] : cases)
    EXPECT_TRUE(Update(balance, amount).Is(error)) << balance << amount;
  // One past the last type, PrizeWheelDailyReward, which is 15.
  EXPECT_TRUE(Update("zinto", "1000", 16).Is(Error::BadRequest));
  EXPECT_TRUE(
      Api("PUT wallet/zinto/", {{"encryptedAmount", "1000"}, {"transactionType", "0"}}).Is(Error::BadSessionKey));
  EXPECT_EQ(server->Wallet(), Balances{});
  EXPECT_EQ(Api("GET wallet/zinto/history/").Data(), Json::array());
}

TEST_F(Wallet, SessionKeyBelongsToTheSignInNotToItsTokens) {
  // A refused upload leaves the earlier key in place, as the update after the wait shows.
  EXPECT_TRUE(UploadSessionKey("not the hexadecimal text of a key").Is(Error::BadSessionKey));
  Wait(2h);
  EXPECT_EQ(Update("zinto", "1000").status, 200);
  access_token = Api("PUT player/link/google/", {{"email", "ada@example.com"}}).Data()["access_token"];
  Restart();
  EXPECT_EQ(Update("zinto", "1000").status, 200);
  // Signs in through the bare API call and uploads no key, so the new session has none and the
  // update is refused.
  access_token = Api("POST auth/signin/", {}, {{"user_id", EncodeBase64(kit_id)}}).Data()["access_token"];
  EXPECT_TRUE(Update("zinto", "1000").Is(Error::BadSessionKey));
}

TEST_F(Wallet, SimultaneousUpdatesAddUpExactly) {
  std::vector<std::future<Answer>> answers;
  // 24 credits of 0.0125 make 0.3. A lost update would lower the sum, and binary fractions could
  // show as extra digits before the closing brace.
  for (int i = 0; i < 24; ++i)
    answers.push_back(std::async(std::launch::async, [&] { return Update("zinto", "0.0125", 11); }));
  for (auto& answer : answers) EXPECT_EQ(answer.get().status, 200);
  EXPECT_THAT(Api("GET wallet/").body, testing::HasSubstr(R"("zinto":0.3})"));
}

TEST_F(Wallet, MoneyHistoryIsPagedNewestFirst) {
  for (int amount = 1; amount <= 25; ++amount)
    server->Credit(Currency::SoftDollar, amount, TransactionType::TaskReward);
  // A credit in another currency, which must not show up in the soft dollar pages.
  server->Credit(Currency::Zinto, 5);
  const auto page = [&](int number) {
    return Api(fmt::format("GET wallet/soft_dollar/history?page={}&pageSize=10", number));
  };
  EXPECT_EQ(page(1).Data().at(0), Json({{"id", 25},
                                        {"user_id", kit_id},
                                        {"transaction_time", "2024-05-01 12:00:00Z"},
                                        {"transaction_amount", 25},
                                        {"transaction_currency", 1},
                                        {"transaction_type", 12}}));
  // Page 2 skips the amounts 25 to 16 and starts at 15; page 3 holds the last five.
  EXPECT_EQ(page(2).Data().at(0)["transaction_amount"], 15);
  EXPECT_EQ(page(3).Data().size(), 5U);
  EXPECT_EQ(page(4).Data(), Json::array());
  EXPECT_EQ(page(0).status, 400);
}

TEST(DecimalTest, RoundsProductsToTheEighthPlaceAndRefusesOverflow) {
  // Plain doubles would give 0.30000000000000004 here.
  EXPECT_EQ(Decimal(0.1) + 0.2, 0.3);
  EXPECT_EQ((Decimal(204.8) * 0.001 * 1.5).ToText(), "0.3072");
  EXPECT_EQ((Decimal(-2) / 3).ToText(), "-0.66666667");
  EXPECT_EQ(Decimal(100).ToText(), "100");
  EXPECT_THROW(Decimal(1e9) * 1e9, Refusal);
  EXPECT_THROW(Decimal(1) / 0, Refusal);
  for (const char* text : {"", " 1", "1,000.5", "0x10", "1e999", "--1"}) EXPECT_FALSE(Decimal::Parse(text)) << text;
}

}  // namespace
}  // namespace server
