/*
 * Loads the earnings and the payouts and turns each entry into a row of display text.
 * HistoryList::Fetch loads from the top under the loading flag, while a pull-up calls Load
 * directly and leaves that flag alone. Each Load returns false before touching its rows if the
 * history does not arrive, and otherwise hands them to ReplaceRows. Icons and labels for earnings
 * come from one JSON asset, kept for the run.
 */
#include "wallet/history/history_lists.h"

#include "backend/api/user.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/providers/payments_history_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/per_run.h"
#include "engine/io/json.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "wallet/page/platform_wallet_canvas.h"

namespace wallet {

using backend::TransactionType;

namespace {

// In place, so that the list stays where it was scrolled to.
template <class Row>
void ReplaceRows(engine::ListModel<Row>& model, std::vector<Row> rows, bool keepsPlace) {
  const int shown = model.Count();
  // A shorter list has to reset, because the loop below would read past its end. With 20 rows
  // shown and 50 loaded, rows 0 to 19 are set in place and 20 to 49 appended; with 15 loaded, the
  // model is reset. The loaded rows must therefore be the whole history from its first entry, not
  // just the new part.
  if (!keepsPlace || std::ssize(rows) < shown) return model.Reset(std::move(rows));
  for (int at = 0; at < shown; ++at) model.Set(at, rows[at]);
  model.Append({rows.begin() + shown, rows.end()});
}

// One for the run, which both money lists read.
struct HistoryData {
  SoftDollarHistoryData data = engine::LoadAsset<SoftDollarHistoryData>("Wallet/data/SoftDollarHistoryData.json");
};

QString StatusName(backend::PaymentTransactionStatus status) {
  using enum backend::PaymentTransactionStatus;
  // Relies on the named states lying in one unbroken range from Pending to Failed. A value outside
  // it, such as one the backend adds later, gives an empty name.
  return status >= Pending && status <= Failed ? engine::NameOf(status) : QString();
}

}  // namespace

QString SoftDollarHistoryData::ReturnProperIcon(TransactionType type) const {
  switch (type) {
    case TransactionType::DailyReward:
      return DailyRewardIcon;
    case TransactionType::JackpotReward:
      return JackpotIcon;
    case TransactionType::TournamentReward:
      return TournamentIcon;
    case TransactionType::ConditionalReward:
      return GameIcon;
    // Trade also ends here: it has a label of its own but no icon.
    default:
      return DefaultIcon;
  }
}

QString SoftDollarHistoryData::ReturnProperTypeKey(TransactionType type) const {
  switch (type) {
    case TransactionType::Trade:
      return TradeKey;
    case TransactionType::DailyReward:
      return DailyRewardKey;
    case TransactionType::JackpotReward:
      return JackpotKey;
    case TransactionType::TournamentReward:
      return TournamentKey;
    case TransactionType::ConditionalReward:
      return ConditionalRewardKey;
    default:
      return CampaignKey;
  }
}

engine::Task<> HistoryList::Fetch() {
  isLoading = true;
  if (co_await Load(false)) isLoading = false;
}

engine::Task<bool> EarningHistoryList::Load(bool isPulledUp) {
  const backend::User* user = backend::BackendManager::User();
  // Without a user there is no provider to ask, so this counts as a failed load.
  if (!user) co_return false;
  const auto history = co_await user->EarningsHistoryProvider->GetSoftDollarHistory(isPulledUp);
  if (!history) co_return false;

  const SoftDollarHistoryData& data = engine::PerRun<HistoryData>().data;
  std::vector<EarningHistoryRow> loaded;
  for (const backend::SoftDollarHistory& entry : *history) {
    loaded.push_back({.icon = data.ReturnProperIcon(entry.TransactionType),
                      .typeTerm = data.ReturnProperTypeKey(entry.TransactionType),
                      .amount = engine::NumberText(entry.TransactionAmount, engine::Culture::Device),
                      .time = engine::GeneralText(entry.TransactionTime, engine::Culture::Device)});
  }
  ReplaceRows(rows_, std::move(loaded), isPulledUp);
  co_return true;
}

engine::Task<bool> PaymentHistoryList::Load(bool isPulledUp) {
  const auto method = PlatformWalletCanvas::ClickedPaymentMethodResponse();
  if (!method) co_return false;
  // The mediator's banks share this list, and none may show another's payouts.
  if (std::exchange(methodId_, method->Id) != method->Id) rows_.Reset();
  const auto history = co_await backend::PaymentsHistoryProvider::FetchPaymentHistoryById(method->Id);
  // The open method can change while this waits. If method 3 is loading when a load for method 5
  // starts, methodId_ is 5 by the time the reply for 3 arrives, and that reply is dropped instead
  // of filling the list of 5.
  if (!history || methodId_ != method->Id) co_return false;

  std::vector<PaymentHistoryRow> loaded;
  for (const backend::PaymentTransactionHistory& entry : *history) {
    loaded.push_back({.status = StatusName(entry.Status),
                      .softDollarAmount = engine::FormatNumber(entry.AmountConverted, "$0.#########"),
                      .coinAmount = engine::FormatNumber(entry.AmountCoin, "0.##") + ' ' + method->CurrencyName,
                      .date = engine::GeneralText(entry.TransactionStartTime)});
  }
  ReplaceRows(rows_, std::move(loaded), isPulledUp);
  co_return true;
}

}  // namespace wallet
