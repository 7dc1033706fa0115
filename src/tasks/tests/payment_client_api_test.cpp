#include "tasks/payment_client_api.h"

#include <gtest/gtest.h>

#include "backend/rates/exchange_rates_provider.h"
#include "backend/tests/api_rig.h"
#include "tasks/game_task_manager.h"

namespace tasks {
namespace {

TEST(PaymentClientApi, PreviewsTheBalanceInTheMethodsCoin) {
  backend::ApiRig rig;
  rig.SignIn().SetWallet({.SoftDollar = 10});
  EXPECT_EQ(PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = "USDT"}), 0);
  rig.Server().Force("v2/exchange-rates",
                     server::Fault::Answer(200, R"({"data": {"rates": {"USD": "600", "USDT": "300"}}})"));
  rig.Await(backend::ExchangeRatesProvider::Initialize());
  EXPECT_EQ(PaymentClientApi::ReturnPaymentCoinAmount({.CurrencyName = "USDT"}), 5);
}

TEST(PaymentClientApi, TheSignUpLinkEndsInTheSignedInUsersId) {
  backend::ApiRig rig;
  GameTaskManager::Install();
  const QString first = rig.SignIn("first").UserId;
  rig.Server().Force("campaign", server::Fault::Answer(500, ""));
  EXPECT_EQ(rig.Await(PaymentClientApi::ReturnBinanceSignUpUri()), "");

  const QString link = rig.Await(PaymentClientApi::ReturnBinanceSignUpUri());
  const QString page = rig.Await(GameTaskManager::GetGameTask(TaskType::SignUpBinance)).value().TaskUrl;
  EXPECT_EQ(link, page + first);
  const QString second = rig.SignIn("second").UserId;
  EXPECT_EQ(rig.Await(PaymentClientApi::ReturnBinanceSignUpUri()), page + second);
  EXPECT_TRUE(rig.Server().Requests().empty());
}

}  // namespace
}  // namespace tasks
