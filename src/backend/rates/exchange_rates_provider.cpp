#include "backend/rates/exchange_rates_provider.h"

#include <map>

#include "engine/core/settings.h"
#include "engine/io/http.h"
#include "engine/text/number_text.h"
#include "foundation/core/custom_logger.h"

namespace backend {
namespace {

struct ExchangeRates {
  QString Currency;
  std::map<QString, QString> Rates;  // per one of that currency

  void Describe(auto& field) { field("currency", Currency)("rates", Rates); }

  // 0 when it is not listed or is no number.
  float RateOf(const QString& currency) const {
    const auto rate = Rates.find(currency);
    return rate == Rates.end() ? 0 : engine::ParseFloat(rate->second).value_or(0);
  }
};

struct ExchangeRatesResponse {
  ExchangeRates Data;

  void Describe(auto& field) { field("data", Data); }
};

constexpr char DOLLAR[] = "USD";

QString StatusName(int status) {
  const std::map<int, const char*> names = {
      {400, "BadRequest"},         {401, "Unauthorized"},    {403, "Forbidden"},           {404, "NotFound"},
      {408, "RequestTimeout"},     {429, "TooManyRequests"}, {500, "InternalServerError"}, {502, "BadGateway"},
      {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
  };
  return names.contains(status) ? names.at(status) : QString::number(status);
}

}  // namespace

engine::Task<> ExchangeRatesProvider::FetchExchangeRates() {
  const auto address = engine::Setting<QString>("/exchangeRates/address");
  const auto response = co_await engine::http::Send({.url = address + "v2/exchange-rates?currency=" + BASE_CURRENCY});
  if (response.IsSuccess()) {
    const auto answer = engine::FromJsonText<ExchangeRatesResponse>(response.body);
    if (answer && answer->Data.RateOf(DOLLAR) != 0) engine::PerRun<ExchangeRates>() = answer->Data;
  } else if (response.status != 0) {
    foundation::CustomLogger::LogError("Exchange rates couldn't fetched! Status code:" + StatusName(response.status) +
                                       " message:" + QString::fromUtf8(response.body));
  }
}

float ExchangeRatesProvider::GetExchangeRate(const QString& currency) {
  const ExchangeRates& rates = engine::PerRun<ExchangeRates>();
  const float dollarRate = rates.RateOf(DOLLAR);
  return dollarRate == 0 ? 0 : rates.RateOf(currency) / dollarRate;
}

}  // namespace backend
