/*
 * Simulates a review in two steps, where a request gives out a ticket and a launch spends it to
 * ask for stars.
 */
#pragma once

#include <QObject>
#include <set>

#include "sdk/local/failures.h"
#include "sdk/local/prompt.h"
#include "sdk/review.h"

namespace sdk::local {

class LocalReview final : public QObject, public Review {
 public:
  // The answer is the number of stars, or 0 for none.
  Prompt<ReviewInfo, int> prompt;
  Failures requestFailures;
  Failures launchFailures;

  int requestCount = 0;
  int stars = 0;

  engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() override {
    // Taken before the wait, so overlapping requests get different tickets.
    const int ticket = ++requestCount;
    co_await engine::NextFrame();
    if (requestFailures.Strikes()) co_return std::nullopt;
    unused_.insert(ticket);
    co_return ReviewInfo{ticket};
  }

  engine::Task<Outcome> LaunchReviewFlow(ReviewInfo info) override {
    co_await engine::NextFrame();
    // Erased before the outcome is drawn, so a failed launch spends the ticket as well.
    if (unused_.erase(info.ticket) == 0) co_return Outcome::Failure("The review was not requested, or has been used");
    const Outcome outcome = launchFailures.NextOutcome();
    // A failed launch leaves the stars of an earlier one.
    if (outcome) stars = co_await prompt.Ask(info);
    co_return outcome;
  }

 private:
  std::set<int> unused_;
};

}  // namespace sdk::local
