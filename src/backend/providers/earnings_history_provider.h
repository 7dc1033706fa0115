#pragma once

#include "backend/api/models/wallet.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"

namespace backend {

// What has gone into and out of the money balance, read page by page.
class EarningsHistoryProvider : public UserProvider {
 public:
  static constexpr int SIZE_PER_PAGE = 10;

  explicit EarningsHistoryProvider(User* user);

  // All pages so far, newest first. Nothing after a failure, which leaves the paging as it was.
  engine::Task<Rows<SoftDollarHistory>> GetSoftDollarHistory(bool fetchNextPage);

  // Whoever has changed the money balance raises this, so that the paging starts over.
  static inline engine::Event<> OnChangeSoftDollar;
  static inline engine::Event<> OnSoftDollarHistoryFetched;

 private:
  void StartOver();
  void Merge(const std::vector<SoftDollarHistory>& page);

  Rows<SoftDollarHistory> history_;
  int currentPage_ = 1;  // the next to ask for
  bool isInLastPage_ = false;
  bool isForceFetchSoftDollar_ = false;
};

}  // namespace backend
