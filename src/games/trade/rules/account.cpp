#include "games/trade/rules/account.h"

#include <algorithm>
#include <cmath>

#include "engine/text/date_text.h"
#include "engine/text/number_text.h"

namespace trade {
namespace {

constexpr float CRASH_DIVISOR = -10000;

// A hundredth times a hundred is not exact, and would leave a crumb or a debt.
double ShareOf(double amount, float percentage) { return percentage >= 100 ? amount : amount / 100 * percentage; }

constexpr double GRAINS_PER_DOLLAR = 1e8;
// From here on a double is no finer than the grain, and scaling it up could overflow.
constexpr double COARSER_THAN_GRAIN = 0x1p53 / GRAINS_PER_DOLLAR;

// Settled only to tell a whole amount: rounded to the grain and then to the digits shown, a balance a crumb short of a
// half would read a digit above the change that made it.
QString BalanceText(double amount, const char* pattern) {
  const double settled = Settled(amount);
  const bool isWhole = settled != 0 && settled == std::trunc(settled);
  return isWhole ? engine::FormatNumber(settled, "0") : engine::FormatNumber(amount, pattern);
}

}  // namespace

Account::Account(const TradeSimulatorData& data, float exchangeRate)
    : ExchangeRate(exchangeRate),
      DollarAmount(data.startingDollar),
      startingDollar_(data.startingDollar),
      transactionScore_(data.transactionScore) {}

Exchange Account::ExchangeDollarToCoin(float percentage) {
  LastDeltaDollarAmount = Worth();
  if (ExchangeRate <= 0) return {};

  const double spent = ShareOf(DollarAmount, percentage);
  const double bought = spent / ExchangeRate;
  DollarAmount -= spent;
  CoinAmount += bought;
  if (bought > 0) GainTransactionScore();
  return {spent, bought};
}

Exchange Account::ExchangeCoinToDollar(float percentage) {
  const double sold = ShareOf(CoinAmount, percentage);
  const double income = ExchangeRate * sold;
  DollarAmount += income;
  CoinAmount -= sold;
  if (income > 0) GainTransactionScore();
  return {sold, income};
}

double Account::CalculateDeltaDollar() const { return Settled(Worth() - LastDeltaDollarAmount); }

double Account::Worth() const { return Settled(DollarAmount + ExchangeRate * CoinAmount); }

void Account::GainTransactionScore() {
  Score += transactionScore_;
  ++TransactionAmount;
}

int Account::CalculateTotalMoneyForScore() const { return engine::TruncateToInt(Worth()); }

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

GainReading ReadGain(double gain) {
  const QString digits = engine::FormatNumber(gain, "0.0");
  // What rounds to nothing is neither, on whichever side of zero it lies.
  const int sign = digits == engine::FormatNumber(0.f, "0.0") ? 0 : (gain > 0) - (gain < 0);
  return {(sign > 0 ? "+" : "") + digits, sign};
}

double Settled(double amount) {
  return std::abs(amount) < COARSER_THAN_GRAIN ? std::round(amount * GRAINS_PER_DOLLAR) / GRAINS_PER_DOLLAR : amount;
}

QString RateText(float rate) { return engine::FormatNumber(rate, rate > 1 ? "0.0" : "0.000000"); }
QString DollarText(double dollars) { return BalanceText(dollars, "0.0"); }
QString CoinText(double coins) { return BalanceText(coins, "0.0000"); }

QString ClockText(float seconds) { return engine::MinutesText(engine::TruncateToInt(seconds)); }

}  // namespace trade
