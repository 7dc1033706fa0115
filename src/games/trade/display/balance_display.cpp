/*
 * Shows a change of the balance as signed text and floats it up; a loss is given the minus, an
 * income takes its sign from the amount.
 */
#include "games/trade/display/balance_display.h"

#include "engine/text/number_text.h"

namespace trade {

void BalanceDisplay::ShowLoss(double loss) { Show(-1, loss); }

void BalanceDisplay::ShowIncome(double income) { Show((income > 0) - (income < 0), income); }

engine::Routine BalanceDisplay::Show(int sign, double size) {
  changeSign = sign;
  change = (sign > 0 ? "+" : sign < 0 ? "-" : "") + engine::FormatNumber(size, changeFormat);
  co_await Play(floatUp);
}

}  // namespace trade
