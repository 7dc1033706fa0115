/*
 * Reads the history page by page and merges each page into one sorted list. A change of the
 * balance resets the paging but keeps the entries, so the next read asks for page 1 and merges it
 * into what is there.
 */
#include "backend/providers/earnings_history_provider.h"

#include <tuple>

#include "backend/api/zinto_client_api.h"

namespace backend {

EarningsHistoryProvider::EarningsHistoryProvider(User* user) : UserProvider(user) {
  ListenUntilReplaced(OnChangeSoftDollar, this, &EarningsHistoryProvider::StartOver);
}

engine::Task<Rows<SoftDollarHistory>> EarningsHistoryProvider::GetSoftDollarHistory(bool fetchNextPage) {
  // Once the last page is known, reads of either kind get the cached list until StartOver.
  if (isInLastPage_ || (!fetchNextPage && history_ && !isForceFetchSoftDollar_)) co_return history_;

  const int page = fetchNextPage ? currentPage_ : 1;
  const auto result = co_await ZintoClientApi::GetSoftDollarHistory({.page = page, .pageSize = SIZE_PER_PAGE});
  if (!result) co_return std::nullopt;

  const auto entries = result->Data.value_or(std::vector<SoftDollarHistory>());
  // Only an empty page marks the end: with 23 entries, pages 1 to 3 bring 10, 10 and 3, and page 4
  // sets the flag. An empty first page read without fetchNextPage goes to Merge instead, which
  // turns a missing history into an empty one.
  if (fetchNextPage && entries.empty()) {
    isInLastPage_ = true;
  } else {
    Merge(entries);
    // Not an increment: two overlapping reads ask for the same page.
    currentPage_ = page + 1;
    if (!fetchNextPage) isInLastPage_ = false;
  }
  OnSoftDollarHistoryFetched.Raise();
  isForceFetchSoftDollar_ = false;
  co_return history_;
}

void EarningsHistoryProvider::StartOver() {
  isInLastPage_ = false;
  isForceFetchSoftDollar_ = true;
  currentPage_ = 1;
}

void EarningsHistoryProvider::Merge(const std::vector<SoftDollarHistory>& page) {
  if (!history_) history_.emplace();
  for (const SoftDollarHistory& entry : page) {
    // New entries push older ones onto later pages, so a page may repeat some that are already
    // held.
    if (!FirstWith(history_, &SoftDollarHistory::Id, entry.Id)) history_->push_back(entry);
  }
  // The id keeps the entries of one second from changing places at every merge.
  std::ranges::sort(*history_, std::greater(),
                    [](const SoftDollarHistory& entry) { return std::tie(entry.TransactionTime, entry.Id); });
}

}  // namespace backend
