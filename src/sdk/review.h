#pragma once

#include <optional>

#include "engine/time/routine.h"
#include "sdk/outcome.h"

namespace sdk {

// Good for one launch.
struct ReviewInfo {
  int ticket = 0;
};

// The store's in-app review.
class Review {
 public:
  virtual ~Review() = default;

  // Nothing after an error.
  virtual engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
  // A success does not say whether the person rated the app.
  virtual engine::Task<Outcome> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace sdk
