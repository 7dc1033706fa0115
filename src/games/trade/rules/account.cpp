#include "games/trade/rules/account.h"

#include <algorithm>
#include <cmath>

#include "engine/text/number_text.h"

namespace trade {
namespace {

constexpr float CRASH_DIVISOR = -10000;

// A hundredth times a hundred is not exact, and would leave a crumb or a debt.
float ShareOf(float amount, float percentage) { return percentage >= 100 ? amount : amount / 100 * percentage; }

// Play dollars are settled to the cent where they are worked out, and held as the float nearest to it: the coins are a
// quotient, and a sell at the rate of the buy would give back 999.99994, which reads "1000.0" and scores a dollar
// less. A cent is finer than the tenths shown and the whole dollars scored.
double CentsOf(double dollars) { return std::round(dollars * 100); }
float DollarsOf(double cents) { return static_cast<float>(cents / 100); }

QString BalanceText(float amount, const char* pattern) {
  const bool isWhole = amount != 0 && amount == std::trunc(amount);
  return engine::FormatNumber(amount, isWhole ? "0" : pattern);
}

}  // namespace

Account::Account(const TradeSimulatorData& data, float exchangeRate)
    : ExchangeRate(exchangeRate),
      DollarAmount(data.startingDollar),
      startingDollar_(data.startingDollar),
      transactionScore_(data.transactionScore) {}

Exchange Account::ExchangeDollarToCoin(float percentage) {
  LastDeltaDollarAmount = DollarsOf(WorthInCents());
  if (ExchangeRate <= 0) return {};

  const double held = CentsOf(DollarAmount);
  const double spentCents = percentage >= 100 ? held : std::round(held * percentage / 100);
  const float spent = DollarsOf(spentCents);
  const float bought = spent / ExchangeRate;
  DollarAmount = DollarsOf(held - spentCents);
  CoinAmount += bought;
  if (bought > 0) GainTransactionScore();
  return {spent, bought};
}

Exchange Account::ExchangeCoinToDollar(float percentage) {
  const float sold = ShareOf(CoinAmount, percentage);
  // What the sale takes off the coins' worth, so that sales in parts add up to a sale of the whole.
  const double worthBefore = CoinWorthInCents();
  CoinAmount -= sold;
  const double incomeCents = worthBefore - CoinWorthInCents();
  DollarAmount = DollarsOf(CentsOf(DollarAmount) + incomeCents);
  const float income = DollarsOf(incomeCents);
  if (income > 0) GainTransactionScore();
  return {sold, income};
}

float Account::CalculateDeltaDollar() const { return DollarsOf(WorthInCents() - CentsOf(LastDeltaDollarAmount)); }

double Account::WorthInCents() const { return CentsOf(DollarAmount) + CoinWorthInCents(); }

double Account::CoinWorthInCents() const { return CentsOf(double{ExchangeRate} * CoinAmount); }

void Account::GainTransactionScore() {
  Score += transactionScore_;
  ++TransactionAmount;
}

int Account::CalculateTotalMoneyForScore() const { return engine::TruncateToInt(WorthInCents() / 100); }

int Account::CalculateProfitScore() const {
  return CalculateTotalMoneyForScore() - engine::TruncateToInt(startingDollar_);
}

// Summed as doubles: coins bought in a crash can be worth more than an int holds.
int Account::TotalScore() const { return std::max(0, engine::TruncateToInt(double(Score) + CalculateProfitScore())); }

float DrawTargetRate(const TradeSimulatorData& data, float rate, NewsEffect effect, engine::Random& random) {
  const float mild = IsRising(effect) ? data.exchangeRate_Good : data.exchangeRate_Bad;
  const float change = effect == NewsEffect::veryGood  ? random.Float(mild, data.exchangeRate_VeryGood)
                       : effect == NewsEffect::veryBad ? random.Float(data.exchangeRate_VeryBad, mild)
                                                       : random.Float(mild * 0.5f, mild);
  const float target = rate + change;
  return IsFalling(effect) && target <= 0 ? target / CRASH_DIVISOR : target;
}

GainReading ReadGain(float gain) {
  const QString digits = engine::FormatNumber(gain, "0.0");
  // What rounds to nothing is neither, on whichever side of zero it lies.
  const int sign = digits == engine::FormatNumber(0.f, "0.0") ? 0 : (gain > 0) - (gain < 0);
  return {(sign > 0 ? "+" : "") + digits, sign};
}

QString RateText(float rate) { return engine::FormatNumber(rate, rate > 1 ? "0.0" : "0.000000"); }
QString DollarText(float dollars) { return BalanceText(dollars, "0.0"); }
QString CoinText(float coins) { return BalanceText(coins, "0.0000"); }

QString ClockText(float seconds) {
  const int whole = engine::TruncateToInt(seconds);
  return engine::Format("0{0}:{1}", whole / 60, engine::FormatNumber(whole % 60, "00"));
}

}  // namespace trade
