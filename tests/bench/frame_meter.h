#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// Frame times in milliseconds, for their percentiles.
class FrameMeter {
 public:
  void Add(double ms) {
    times_.push_back(ms);
    worst_ = std::max(worst_, ms);
  }
  void Clear() { *this = {}; }

  bool IsEmpty() const { return times_.empty(); }
  std::size_t Count() const { return times_.size(); }
  double Worst() const { return worst_; }
  double Mean() const {
    double sum = 0;
    for (const double time : times_) sum += time;
    return times_.empty() ? 0 : sum / times_.size();
  }
  // The time that this share of frames stays within, 0 < share <= 1.
  double Percentile(double share) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted = times_;
    const auto rank = static_cast<std::size_t>(std::ceil(share * sorted.size())) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.end());
    return sorted[rank];
  }

 private:
  std::vector<double> times_;
  double worst_ = 0;
};

}  // namespace bench
