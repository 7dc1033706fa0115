/*
 * Turns a tap on either button into a trade, then rests both buttons and turns back on those that
 * have a balance to spend.
 */
#include "games/trade/round/trade_manager.h"

#include "audio/sounds.h"

namespace trade {
namespace {

constexpr float REST_SECONDS = 0.1f;

}  // namespace

void TradeManager::OnCreated() {
  buyButton->OnClick.Listen(this, [this] { Trade(true); });
  sellButton->OnClick.Listen(this, [this] { Trade(false); });
}

engine::Routine TradeManager::Trade(bool isBuy) {
  if (!round->isGameOn) co_return;

  round->OnTradeProcess.Raise(isBuy);
  audio::Sound(isBuy ? "Trade/buy_tap" : "Trade/sell_tap").Play();
  isBuy ? round->ExchangeDollarToCoin() : round->ExchangeCoinToDollar();
  // Not awaited, so the rest and the flash run side by side.
  EnableByBalance();
  co_await Play(isBuy ? buyFlash : sellFlash);
}

engine::Routine TradeManager::EnableByBalance() {
  // Both stay off through the rest, so quick taps do not trade twice. After a buy with 100 percent
  // no dollars remain, and only the sell button comes back.
  buyButton->SetInteractable(false);
  sellButton->SetInteractable(false);
  co_await Seconds(REST_SECONDS);
  buyButton->SetInteractable(round->account.DollarAmount > 0);
  sellButton->SetInteractable(round->account.CoinAmount > 0);
}

}  // namespace trade
