#include "backend/rates/exchange_rates_provider.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/amount.h"
#include "engine/core/settings.h"
#include "engine/io/http.h"
#include "engine/text/number_text.h"
#include "foundation/core/custom_logger.h"

namespace backend {
namespace {

// As many significant digits as engine::FormatNumber shows of a float.
constexpr int FLOAT_DIGITS = 7;

// a × b ÷ c, rounded once as ConvertDollars says. The quotient's digits come one by one from a long division.
float ScaledExactly(engine::DecimalDigits a, engine::DecimalDigits b, engine::DecimalDigits c, int places) {
  if (a.digits == 0 || b.digits == 0 || c.digits == 0) return 0;
  const bool isNegative = ((a.digits < 0) != (b.digits < 0)) != (c.digits < 0);
  const std::uint64_t divisor = std::abs(c.digits);
  std::string numerator;  // below 10^27
  for (auto rest = static_cast<unsigned __int128>(std::abs(a.digits)) * std::abs(b.digits); rest > 0; rest /= 10) {
    numerator.insert(numerator.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }

  // The quotient's digit at `index` is worth 10^(shift - index).
  const int shift = static_cast<int>(numerator.size()) - 1 + a.exponent + b.exponent - c.exponent;
  std::string quotient;
  std::uint64_t rest = 0;
  const auto next = [&] {
    const std::size_t index = quotient.size();
    rest = rest * 10 + (index < numerator.size() ? numerator[index] - '0' : 0);
    quotient += static_cast<char>('0' + rest / divisor);
    rest %= divisor;
  };
  while (quotient.find_first_not_of('0') == std::string::npos) next();
  const int first = static_cast<int>(quotient.find_first_not_of('0'));
  const int last = std::min(first + FLOAT_DIGITS - 1, shift + places);
  if (last < first - 1) return 0;
  while (static_cast<int>(quotient.size()) < last + 2) next();

  std::uint64_t kept = last < first ? 0 : std::stoull(quotient.substr(first, last - first + 1));
  if (quotient[last + 1] >= '5') ++kept;
  const std::string text = (isNegative ? "-" : "") + std::to_string(kept) + 'e' + std::to_string(shift - last);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct ExchangeRates {
  QString Currency;
  std::map<QString, QString> Rates;  // per one of that currency

  void Describe(auto& field) { field("currency", Currency)("rates", Rates); }

  // 0 when it is not listed or is no number.
  float RateOf(const QString& currency) const {
    const auto rate = Rates.find(currency);
    return rate == Rates.end() ? 0 : engine::ParseFloat(rate->second).value_or(0);
  }

  // As its text reads, where RateOf knows it.
  std::optional<engine::DecimalDigits> ExactRateOf(const QString& currency) const {
    if (RateOf(currency) == 0) return std::nullopt;
    return engine::ShortestDecimal(*engine::ParseDouble(Rates.at(currency)));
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

float ExchangeRatesProvider::ConvertDollars(float dollars, const QString& currency, int places) {
  const ExchangeRates& rates = engine::PerRun<ExchangeRates>();
  const auto rate = rates.ExactRateOf(currency);
  const auto dollarRate = rates.ExactRateOf(DOLLAR);
  return rate && dollarRate ? ScaledExactly(engine::ShortestDecimal(dollars), *rate, *dollarRate, places) : 0;
}

}  // namespace backend
