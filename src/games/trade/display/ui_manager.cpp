/*
 * Keeps the two balances and the reading of the open position in step with the trades. The round
 * raises its exchange events after the account has changed, so new totals come from the account
 * and the amounts moved come from the event. A buy starts a routine that refreshes the reading,
 * and a sell stops it.
 */
#include "games/trade/display/ui_manager.h"

#include "engine/text/number_text.h"

namespace trade {
namespace {

constexpr float POSITION_INTERVAL = 0.5f;

}  // namespace

void UiManager::OnCreated() {
  dollars->amount = engine::NumberText(round->data.startingDollar);
  coins->amount = "0";
  round->OnDollarExchange.Listen(this, &UiManager::DollarToCoin);
  round->OnCoinExchange.Listen(this, &UiManager::CoinToDollar);
}

// The dollars keep their old number, for the position to be read against.
void UiManager::DollarToCoin(Exchange exchange) {
  // Ends the loop that an earlier buy started, or a second buy would leave two of them writing the
  // same reading.
  StopAllRoutines();
  deltaDollarUpdatable = true;
  UpdateDeltaFakeDollar();

  dollars->isDimmed = true;
  dollars->ShowLoss(exchange.given);
  coins->amount = CoinText(round->account.CoinAmount);
  coins->ShowIncome(exchange.received);
}

void UiManager::CoinToDollar(Exchange exchange) {
  StopAllRoutines();
  deltaDollarUpdatable = false;

  coins->amount = CoinText(round->account.CoinAmount);
  coins->ShowLoss(exchange.given);
  dollars->isDimmed = false;
  dollars->amount = DollarText(round->account.DollarAmount);
  dollars->ShowIncome(exchange.received);
}

engine::Routine UiManager::UpdateDeltaFakeDollar() {
  // The first pass shows zero without asking the account. The loop has no end of its own, so only
  // stopping the routine ends it.
  for (double delta = 0;; delta = round->account.CalculateDeltaDollar()) {
    const GainReading reading = ReadGain(delta);
    deltaSign = reading.sign;
    deltaDollarAmount = reading.text;
    co_await Seconds(POSITION_INTERVAL);
  }
}

}  // namespace trade
