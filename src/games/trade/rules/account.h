#pragma once

#include <QString>

#include "engine/core/random.h"
#include "games/trade/rules/trade_data.h"

namespace trade {

struct Exchange {
  float given = 0;
  float received = 0;
};

// The player's play money, and the score that it makes.
class Account {
 public:
  Account(const TradeSimulatorData& data, float exchangeRate);

  Exchange ExchangeDollarToCoin(float percentage);
  Exchange ExchangeCoinToDollar(float percentage);

  // What has been gained since the latest buy.
  float CalculateDeltaDollar() const;
  int CalculateTotalMoneyForScore() const;
  int CalculateProfitScore() const;
  int TotalScore() const;

  float ExchangeRate;  // dollars for one coin
  float DollarAmount;
  float CoinAmount = 0;
  float LastDeltaDollarAmount = 0;
  int Score = 0;
  int TransactionAmount = 0;

 private:
  // The dollars and what the coins would fetch now.
  double WorthInCents() const;
  double CoinWorthInCents() const;
  void GainTransactionScore();

  float startingDollar_;
  int transactionScore_;
};

// Where a headline that is not neutral sends the rate.
float DrawTargetRate(const TradeSimulatorData& data, float rate, NewsEffect effect, engine::Random& random);

// A gain as the position shows it, and whether it reads as a gain (1), a loss (-1) or neither (0).
struct GainReading {
  QString text;
  int sign = 0;
};
GainReading ReadGain(float gain);

QString RateText(float rate);
QString DollarText(float dollars);
QString CoinText(float coins);
QString ClockText(float seconds);

}  // namespace trade
