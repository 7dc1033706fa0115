#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "server/core/traffic.h"

namespace monkey {

// Finds the token refreshes that nothing asked for, from what reached the server and when operations began.
//
// The app refreshes one token at a time. A request that waited on a refresh goes with the token it has once that has
// ended, whatever came of it; only an operation begun later, or a request refused for its token, may ask for another.
// So a refresh is a finding when
// - it reaches the server while the refresh before it is unanswered there, unless the app's clock jumped in between,
//   for the app may then have given that one up; or
// - the refresh before it failed, and since that one's answer no operation has begun and no request has been refused
//   with 401 before it arrived.
// A refresh is judged once every request between it and the one before has been answered. Positions are counts of
// the requests that the server had logged by then; a restart starts afresh.
class RefreshWatch {
 public:
  void OperationBegun(std::size_t requestsSoFar);
  void ClockJumped(std::size_t requestsSoFar);
  void Restarted(std::size_t requestsSoFar);
  // The server's log, in order of arrival. Gives what it found in the part not judged yet.
  QStringList Read(const std::vector<server::LoggedRequest>& log);

 private:
  // Whether one of these positions lies after the first request and not after the second.
  static bool IsAnyBetween(const std::vector<std::size_t>& positions, std::size_t first, std::size_t second);
  QString Judge(const server::LoggedRequest& before, const server::LoggedRequest& refresh,
                const std::vector<server::LoggedRequest>& log) const;

  std::optional<server::LoggedRequest> last_;  // the last refresh judged
  std::size_t judged_ = 0;                     // requests before this number have been looked at
  std::vector<std::size_t> begun_;
  std::vector<std::size_t> jumps_;
  std::vector<std::size_t> restarts_;
};

}  // namespace monkey
