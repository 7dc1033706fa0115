#pragma once

#include <QString>

#include "engine/core/random.h"
#include "games/trade/rules/trade_data.h"

namespace trade {

struct Exchange {
  double given = 0;
  double received = 0;
};

// The player's play money, and the score that it makes.
class Account {
 public:
  Account(const TradeSimulatorData& data, float exchangeRate);

  Exchange ExchangeDollarToCoin(float percentage);
  Exchange ExchangeCoinToDollar(float percentage);

  // What has been gained since the latest buy.
  double CalculateDeltaDollar() const;
  int CalculateTotalMoneyForScore() const;
  int CalculateProfitScore() const;
  int TotalScore() const;

  float ExchangeRate;  // dollars for one coin
  // Held unrounded, so that a trade of a crumb moves and scores as any other; they are settled where they are read.
  double DollarAmount;
  double CoinAmount = 0;
  double LastDeltaDollarAmount = 0;
  int Score = 0;
  int TransactionAmount = 0;

 private:
  // The dollars and what the coins would fetch now, settled.
  double Worth() const;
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
GainReading ReadGain(double gain);

// An amount as it is shown and scored: to the wallet's eight decimals. The coins are a quotient of the rate, and a
// sell at the rate of the buy gives back 999.9999999999999 of 1000, which would read "1000.0" and score a dollar less.
double Settled(double amount);

QString RateText(float rate);
QString DollarText(double dollars);
QString CoinText(double coins);
QString ClockText(float seconds);

}  // namespace trade
