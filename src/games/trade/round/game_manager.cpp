/*
 * Runs the round's clock, passes trades to the account and moves the exchange rate. Each trade
 * uses the current percentage and goes out as an event with the amounts moved. The rate answers
 * OnExchangeRateUpdated, gliding to a drawn target. When the clock runs out, GameOver stops the
 * rate and clears isGameOn before it raises OnGameOver, so listeners find the round already
 * closed.
 */
#include "games/trade/round/game_manager.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"

namespace trade {
namespace {

constexpr float COUNTDOWN_SECONDS = 10;
constexpr float RATE_TEXT_INTERVAL = 0.5f;

}  // namespace

// The account reads data, which therefore has to stay declared before it in the class.
GameManager::GameManager()
    : data(engine::LoadAsset<TradeSimulatorData>("Trade/data/trade.json")),
      account(data, engine::PlayRandom().Float(data.startingExRate_Min, data.startingExRate_Max)) {}

void GameManager::OnCreated() {
  currentPercentage = data.startingPercentage;
  timeText = ClockText(gameTime_);
  SetExchangeRateText();
  OnExchangeRateUpdated.Listen(this, &GameManager::UpdateExchangeRate);
}

void GameManager::ExchangeDollarToCoin() {
  OnDollarExchange.Raise(account.ExchangeDollarToCoin(static_cast<float>(currentPercentage)));
}

void GameManager::ExchangeCoinToDollar() {
  OnCoinExchange.Raise(account.ExchangeCoinToDollar(static_cast<float>(currentPercentage)));
}

// It runs on under the pause panel, and shows zero for a whole second.
engine::Routine GameManager::TimeController() {
  // A gameTime of 3 shows 3, 2, 1 and 0, so the round lasts four seconds.
  for (; gameTime_ >= 0; gameTime_ -= 1) {
    // The flag lets the sound start once, on the first pass with ten seconds or fewer left.
    if (gameTime_ <= COUNTDOWN_SECONDS && !hasCountdownStarted) {
      hasCountdownStarted = true;
      countdown_ = audio::Sound("Trade/countdown").Play();
    }
    timeText = ClockText(gameTime_);
    co_await Seconds(1);
  }
  GameOver();
}

int GameManager::SecondsPlayed() const {
  // The clock ends at -1, below its last shown zero. Without the floor at zero, a finished round
  // of 60 would count as 61 seconds.
  return engine::TruncateToInt(data.gameTime) - engine::TruncateToInt(std::max(0.0f, gameTime_));
}

void GameManager::UpdateExchangeRate(NewsEffect effect) {
  // Comes before the neutral test, so a neutral headline also halts a change still under way and
  // leaves the rate where it stands.
  rateChange_.Kill();
  if (effect == NewsEffect::neutral) return;

  const float target = DrawTargetRate(data, account.ExchangeRate, effect, engine::PlayRandom());
  rateChange_ = engine::tween::Value(this, account.ExchangeRate, target, newsActivateTime + 1, [this](float rate) {
    account.ExchangeRate = rate;
    sinceRateText_ += engine::clock::DeltaTime();
    if (sinceRateText_ < RATE_TEXT_INTERVAL) return;
    sinceRateText_ = 0;
    SetExchangeRateText();
  });
}

void GameManager::GameOver() {
  engine::Destroy(ambiencePlayer);
  audio::Sound("Trade/game_over").Play();
  engine::log::Info("<color=red>GAME OVER</color>");
  rateChange_.Kill();
  isGameOn = false;
  OnGameOver.Raise();
}

}  // namespace trade
