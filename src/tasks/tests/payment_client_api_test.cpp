/*
 * Checks the balance preview and the sign-up link against a test server with forced answers. The
 * preview tests load a set of rates, set a wallet and compare the coin amount or its text. The
 * link test goes through a failed campaign fetch, a successful one and a change of user.
 */
#include "tasks/payment_client_api.h"

#include <gtest/gtest.h>

#include "backend/rates/exchange_rates_provider.h"
#include "backend/tests/api_rig.h"
#include "engine/core/device.h"
#include "engine/text/number_text.h"
#include "tasks/game_task_manager.h"

namespace tasks {
namespace {

TEST(PaymentClientApi, PreviewsTheBalanceInTheMethodsCoin) {
  backend::ApiRig rig;
  rig.SignIn().SetWallet({.SoftDollar = 10});
  // No rates are loaded yet, so the preview is 0.
  EXPECT_EQ(PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = "USDT"}), 0);
  rig.Server().Force("v2/exchange-rates",
                     server::Fault::Answer(200, R"({"data": {"rates": {"USD": "600", "USDT": "300"}}})"));
  rig.Await(backend::ExchangeRatesProvider::Initialize());
  // 600 USD stand against 300 USDT, so 10 dollars make 10 * 300 / 600 = 5.
  EXPECT_EQ(PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = "USDT"}), 5);
}

// The rates are decimal texts: the preview is worked from them and reads as the decimal that it is, in both cultures.
TEST(PaymentClientApi, APreviewReadsWithoutTheNoiseOfAFloatRate) {
  backend::ApiRig rig;
  backend::User& user = rig.SignIn();
  rig.Server().Force("v2/exchange-rates", server::Fault::Answer(200, R"({"data": {"rates": {
      "USD": "600", "EUR": "540", "BTC": "0.009375", "TRY": "20400", "SHIB": "0.0000001"}}})"));
  rig.Await(backend::ExchangeRatesProvider::Initialize());

  const struct {
    float dollars;
    const char* currency;
    const char* text;
  } cases[] = {
      {0.9f, "EUR", "0.81"},        {0.71f, "EUR", "0.639"},       {1.05f, "EUR", "0.945"},
      {0.9f, "BTC", "0.000014063"}, {1234.56f, "TRY", "41975.04"}, {1000, "SHIB", "0.000000167"},
      {1.23f, "EUR", "1.107"},      {123456.7f, "EUR", "111111"},
  };
  for (const auto& [dollars, currency, text] : cases) {
    user.SetWallet({.SoftDollar = dollars});
    const float coins = PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = currency});
    EXPECT_EQ(engine::FormatNumber(coins, "0.#########").toStdString(), text) << dollars << ' ' << currency;
  }
  // The same amount as the first case: only the decimal sign may change with the locale.
  engine::Device::Current().locale = QLocale(QLocale::Turkish);
  user.SetWallet({.SoftDollar = 0.9f});
  const float coins = PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = "EUR"});
  EXPECT_EQ(engine::FormatNumber(coins, "0.#########").toStdString(), "0,81");
}

TEST(PaymentClientApi, TheSignUpLinkEndsInTheSignedInUsersId) {
  backend::ApiRig rig;
  GameTaskManager::Install();
  const QString first = rig.SignIn("first").UserId;
  // The failed fetch gives an empty link, and must not be remembered: the next call has to find
  // the page.
  rig.Server().Force("campaign", server::Fault::Answer(500, ""));
  EXPECT_EQ(rig.Await(PaymentClientApi::ReturnBinanceSignUpUri()), "");

  const QString link = rig.Await(PaymentClientApi::ReturnBinanceSignUpUri());
  const QString page = rig.Await(GameTaskManager::GetGameTask(TaskType::SignUpBinance)).value().TaskUrl;
  EXPECT_EQ(link, page + first);
  const QString second = rig.SignIn("second").UserId;
  EXPECT_EQ(rig.Await(PaymentClientApi::ReturnBinanceSignUpUri()), page + second);
  // The second user's link took no request, because the page was kept and only the id is new.
  EXPECT_TRUE(rig.Server().Requests().empty());
}

}  // namespace
}  // namespace tasks
