/*
 * Sends wallet updates and in-game earnings that break one rule at a time, and checks both the
 * refusal and that the wallet did not move. Update holds the parts of a request with defaults that
 * pass, Case pairs a changed one with the expected code, and Expect runs the cases in order
 * against one wallet. Later cases therefore build on what earlier ones credited.
 */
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
  // Drawn anew for each Update that names no id, while a copy keeps it; that is how a case repeats
  // an earlier request.
  std::string id = NewRequestId();
  std::optional<std::string> stamp{};  // The server's time unless given.
  // When not given, "Bearer " and the current access token are sent.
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

  // Goes to Served::Send directly, because Api would choose its own id and stamp. The nonce is
  // computed over the id and stamp actually sent, so a case is refused for the part it changes and
  // not for a wrong nonce. The secret must equal the client_secret that the server is started
  // with.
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
        // A case that expects OK must change the balance, so its amount cannot be zero.
        EXPECT_NE(server->Wallet(), before) << each.what;
      } else {
        // Code 401 comes with HTTP status 401, and the other refusals with 400.
        EXPECT_EQ(answer.status, each.code == 401 ? 401 : 400) << each.what;
        EXPECT_EQ(server->Wallet(), before) << each.what;
      }
    }
  }
};

TEST_F(Refusals, ARequestIsCarriedOutOnceAndOnlyWithAFreshStamp) {
  // Fixes the encrypted form first; if it were wrong, the refusals below could have another cause.
  ASSERT_EQ(Encrypted("1000"), "wiFrdi2JTY+0x9psidiGYQ==");
  const Update first{};
  const auto at = [this](std::chrono::seconds shift) { return WireTime(now.load() + shift); };
  const auto with_id = [](std::string id) { return Update{.id = std::move(id)}; };
  const auto stamped = [](std::string stamp) { return Update{.stamp = std::move(stamp)}; };
  const int STALE = static_cast<int>(Error::BadSessionKey);
  // The clock stands at 12:00:00 throughout. Both ends of the window belong to it: 11:45:00 and
  // 12:15:00 pass, while 11:44:59 and 12:15:01 do not. The last case shows that the id refused in
  // three other spellings is itself acceptable.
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
  // The last case sends the same token in the right form, which shows that the earlier refusals
  // were due to the scheme and not the token.
  Expect({
      {"a bare token", {.authorization = access_token}, 401},
      {"a lower-case scheme", {.authorization = "bearer " + access_token}, 401},
      {"two spaces", {.authorization = "Bearer  " + access_token}, 401},
      {"the scheme alone", {.authorization = "Bearer "}, 401},
      {"the token behind Bearer", {}, OK},
  });
}

TEST_F(Refusals, AnUpdateCreditsNoMoreThanTheAppCanAskForItsType) {
  const int TOO_MUCH = static_cast<int>(Error::BadAmount);
  // Most limits are tried in pairs, the largest accepted amount and then one just above it. The
  // two debits depend on the credits before them: tokens reach 100 + 1000 + 50 + 400 = 1550,
  // enough for the fee of 1000, and skip_ads reaches 1 + 2 = 3, exactly what is spent.
  Expect({
      {"the debug panel's tokens", {.amount = "1000", .type = 0}, OK},
      {"more than those", {.amount = "1000.5", .type = 0}, TOO_MUCH},
      {"the top of a free-play ladder", {.amount = "50", .type = 9}, OK},
      {"more than that", {.amount = "51", .type = 9}, TOO_MUCH},
      {"a gift day's tokens doubled", {.amount = "400", .type = 11}, OK},
      {"more than those", {.amount = "401", .type = 11}, TOO_MUCH},
      {"2e9 tokens", {.amount = "2000000000", .type = 0}, TOO_MUCH},
      {"tokens of a type that the app never credits", {.amount = "1", .type = 13}, TOO_MUCH},
      {"money, which the app never credits this way",
       {.balance = "soft_dollar", .amount = "0.01", .type = 2},
       TOO_MUCH},
      {"a jackpot task's tickets doubled", {.balance = "jackpot_ticket", .amount = "3", .type = 3}, OK},
      {"more than those", {.balance = "jackpot_ticket", .amount = "4", .type = 3}, TOO_MUCH},
      {"a gift day's credits doubled", {.balance = "skip_ads", .amount = "2", .type = 11}, OK},
      {"more than those", {.balance = "skip_ads", .amount = "3", .type = 11}, TOO_MUCH},
      {"a fee, which only the balance bounds", {.amount = "-1000", .type = 7}, OK},
      {"spending credits", {.balance = "skip_ads", .amount = "-3", .type = 3}, OK},
  });
}

TEST_F(Refusals, ARefusedRequestMovesNothingAndIsNotCarriedOutLater) {
  server->SetWallet({});
  // The stamp is fixed here because an empty one is filled in at each send, and the request would
  // then stay fresh after the wait below.
  const Update fee{.amount = "-5", .type = 7, .stamp = WireTime(now)};
  EXPECT_TRUE(Send(fee).Is(Error::NotEnoughTokens));
  server->SetWallet(START_WALLET);
  // The wallet could now pay the fee, so this refusal shows that the id was used up by the failed
  // attempt.
  EXPECT_TRUE(Send(fee).Is(Error::BadSessionKey));
  EXPECT_EQ(server->Wallet(), START_WALLET);
  EXPECT_EQ(Api("GET wallet/zinto/history/").Data(), Json::array());

  // Once its stamp is stale, the id is forgotten: the request itself cannot pass again.
  Wait(16min);
  EXPECT_TRUE(Send(fee).Is(Error::BadSessionKey));
  // The same id passes with a new stamp, 16 minutes being more than the window of 15.
  EXPECT_EQ(Send({.id = fee.id}).Code(), OK);
}

TEST_F(Refusals, InGameMoneyIsPaidWithinThePublishedLimits) {
  server->SetWallet({});
  const auto money = [this] { return server->Wallet().soft_dollar; };
  // The ball game pays 0.005 a pickup, and may be earned 20 times a day.
  EXPECT_TRUE(Earn("4", "1000000000").Is(Error::BadAmount));
  // Just above the largest quantity accepted for this game: 2000.0 passes further down.
  EXPECT_TRUE(Earn("4", "2000.5").Is(Error::BadAmount));
  for (int game = 1; game <= 20; ++game) EXPECT_EQ(Earn("4", "1.0").Code(), OK) << game;
  EXPECT_TRUE(Earn("4", "1.0").Is(Error::NotClaimable));
  // 20 * 0.005 = 0.1.
  EXPECT_EQ(money(), 0.1);
  const Json limits = Api("GET conditional_reward/limits").Data();
  // Entries are in order of game, so index 3 is game 4.
  EXPECT_EQ(limits["conditional_reward_progress"][3]["progress"], 20);

  // A game that began below the day's cap of 5 is paid in full, even past it; after it, nothing more is.
  EXPECT_EQ(Earn("6", "400.0").Code(), OK);
  // 0.1 is below the cap, so the whole 400 * 0.0125 = 5 is added.
  EXPECT_EQ(money(), 5.1);
  // Game 1 has not been played today, so it is the cap on money that refuses it and not its own
  // count.
  EXPECT_TRUE(Earn("1", "1.0").Is(Error::NotClaimable));
  EXPECT_EQ(money(), 5.1);

  Wait(24h);
  EXPECT_EQ(Earn("4", "2000.0").Code(), OK);  // A won duel doubles a game that earned the whole cap.
  // 2000 * 0.005 = 10 on top of 5.1. The new day has cleared both the count of game 4 and the sum
  // earned, which is why earned_amount is 10 and not 15.1.
  EXPECT_EQ(money(), 15.1);
  EXPECT_EQ(Api("GET conditional_reward/limits").Data()["earned_amount"], 10);
}

}  // namespace
}  // namespace server
