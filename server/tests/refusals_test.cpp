#include "server/core/crypto.h"
#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int OK = 200;

// Every part of a wallet update as it goes on the wire, each of which a case may change.
struct Update {
  std::string balance = "zinto";
  std::string amount = "1";
  int type = 11;  // Ads
  std::string id = NewRequestId();
  std::optional<std::string> stamp{};  // The server's time unless given.
  std::optional<std::string> authorization{};
};

struct Case {
  const char* what;
  Update update;
  int code;  // OK, or the "code" of the refusal.
};

class Refusals : public Served {
 protected:
  const Balances START_WALLET{.zinto = 100, .soft_dollar = 1, .jackpot_tickets = 1, .skip_ads = 1};

  Refusals() {
    SignIn();
    server->SetWallet(START_WALLET);
  }

  Answer Send(const Update& update) const {
    const std::string stamp = update.stamp.value_or(WireTime(now));
    return Served::Send(
        "PUT api/v1/wallet/" + update.balance + '/',
        {{"Authorization", update.authorization.value_or("Bearer " + access_token)},
         {"Accept", "application/json"},
         {"request_id", update.id},
         {"time_stamp", stamp},
         {"nonce", Sha256Hex(update.id + stamp + "api-secret")}},
        {{"encryptedAmount", Encrypted(update.amount)}, {"transactionType", std::to_string(update.type)}});
  }

  Answer Earn(const char* game, const std::string& quantity) const {
    return Api("POST conditional_reward", {{"gameId", game}, {"gameRewardId", "0"}, {"quantity", quantity}});
  }

  // Each case, in order, against the wallet as the earlier ones left it.
  void Expect(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
      const Balances before = server->Wallet();
      const Answer answer = Send(each.update);
      EXPECT_EQ(answer.Code(), each.code) << each.what << ": " << answer;
      if (each.code == OK) {
        EXPECT_NE(server->Wallet(), before) << each.what;
      } else {
        EXPECT_EQ(answer.status, each.code == 401 ? 401 : 400) << each.what;
        EXPECT_EQ(server->Wallet(), before) << each.what;
      }
    }
  }
};

TEST_F(Refusals, ARequestIsCarriedOutOnceAndOnlyWithAFreshStamp) {
  ASSERT_EQ(Encrypted("1000"), "wiFrdi2JTY+0x9psidiGYQ==");
  const Update first{};
  const auto at = [this](std::chrono::seconds shift) { return WireTime(now.load() + shift); };
  const auto with_id = [](std::string id) { return Update{.id = std::move(id)}; };
  const auto stamped = [](std::string stamp) { return Update{.stamp = std::move(stamp)}; };
  const int STALE = static_cast<int>(Error::BadSessionKey);
  Expect({
      {"the first send", first, OK},
      {"the same send again", first, STALE},
      {"its id with another body", {.amount = "5", .id = first.id}, STALE},
      {"its id with another stamp", {.id = first.id, .stamp = at(1s)}, STALE},
      {"a stamp 15 minutes old", stamped(at(-15min)), OK},
      {"a stamp 15 minutes ahead", stamped(at(15min)), OK},
      {"a stamp a second older", stamped(at(-15min - 1s)), STALE},
      {"a stamp a second further ahead", stamped(at(15min + 1s)), STALE},
      {"a stamp an hour old", stamped(at(-1h)), STALE},
      {"a stamp an hour ahead", stamped(at(1h)), STALE},
      {"a stamp in the ISO form", stamped("2024-05-01T12:00:00Z"), STALE},
      {"a stamp without its Z", stamped("2024-05-01 12:00:00"), STALE},
      {"a stamp without leading zeros", stamped("2024-5-1 12:00:00Z"), STALE},
      {"a stamp with an offset", stamped("2024-05-01 14:00:00+02"), STALE},
      {"an upper-case id", with_id("123E4567-E89B-12D3-A456-426614174000"), STALE},
      {"an id without hyphens", with_id("123e4567e89b12d3a456426614174000"), STALE},
      {"an id in braces", with_id("{123e4567-e89b-12d3-a456-426614174000}"), STALE},
      {"a lower-case id", with_id("123e4567-e89b-12d3-a456-426614174000"), OK},
  });
}

TEST_F(Refusals, TheAccessTokenComesOnlyBehindBearer) {
  Expect({
      {"a bare token", {.authorization = access_token}, 401},
      {"a lower-case scheme", {.authorization = "bearer " + access_token}, 401},
      {"two spaces", {.authorization = "Bearer  " + access_token}, 401},
      {"the scheme alone", {.authorization = "Bearer "}, 401},
      {"the token behind Bearer", {}, OK},
  });
}

TEST_F(Refusals, ARefusedRequestMovesNothingAndIsNotCarriedOutLater) {
  server->SetWallet({});
  const Update fee{.amount = "-5", .type = 7, .stamp = WireTime(now)};
  EXPECT_TRUE(Send(fee).Is(Error::NotEnoughTokens));
  server->SetWallet(START_WALLET);
  EXPECT_TRUE(Send(fee).Is(Error::BadSessionKey));
  EXPECT_EQ(server->Wallet(), START_WALLET);
  EXPECT_EQ(Api("GET wallet/zinto/history/").Data(), Json::array());

  // Once its stamp is stale, the id is forgotten: the request itself cannot pass again.
  Wait(16min);
  EXPECT_TRUE(Send(fee).Is(Error::BadSessionKey));
  EXPECT_EQ(Send({.id = fee.id}).Code(), OK);
}

}  // namespace
}  // namespace server
