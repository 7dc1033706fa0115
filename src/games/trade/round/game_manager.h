#pragma once

#include "audio/sounds.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "games/trade/rules/account.h"

namespace trade {

// The round: its state, its clock and its exchange rate. The pieces of the screen meet at its events.
class GameManager : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(TradeRound)
  SHOWN(bool, isGameOn, true)
  SHOWN(int, currentPercentage)
  SHOWN(QString, timeText)
  SHOWN(bool, hasCountdownStarted)
  // It lags behind the rate that trades use.
  SHOWN(QString, rateText)
  AUTHORED(QQuickItem*, ambiencePlayer)

 public:
  GameManager();

  void ExchangeDollarToCoin();
  void ExchangeCoinToDollar();
  int SecondsPlayed() const;

  const TradeSimulatorData data;
  Account account;
  // How long the current headline stays.
  float newsActivateTime = data.newsActivateTime;

  engine::Event<> OnGameOver;
  engine::Event<bool> OnTradeProcess;  // true for a buy
  engine::Event<Exchange> OnDollarExchange;
  engine::Event<Exchange> OnCoinExchange;
  engine::Event<NewsEffect> OnLatestNewsConcludes;
  engine::Event<NewsEffect> OnExchangeRateUpdated;

 protected:
  void OnCreated() override;
  void OnStarted() override { TimeController(); }
  void OnDestroyed() override { countdown_.Stop(); }

 private:
  engine::Routine TimeController();
  void UpdateExchangeRate(NewsEffect effect);
  void SetExchangeRateText() { rateText = RateText(account.ExchangeRate); }
  void GameOver();

  float gameTime_ = data.gameTime;
  audio::SoundOperation countdown_;
  engine::Tween rateChange_;
  float sinceRateText_ = 0;
};

}  // namespace trade
