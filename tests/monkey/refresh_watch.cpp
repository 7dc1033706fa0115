/*
 * Compares each token refresh in the server's log with the refresh before it, and words a finding
 * when the pair overlapped or the second had no cause. Operations, clock jumps and restarts are
 * noted as they happen, as positions in the log, and Read later sets them against the request
 * numbers. Read can be given the same growing log again and again, for it keeps its place and the
 * last refresh between calls.
 */
#include "tests/monkey/refresh_watch.h"

#include <algorithm>

namespace monkey {
namespace {

constexpr char REFRESH[] = "api/v1/auth/token/";
constexpr int TOKEN_REFUSED = 401;

bool IsAnswered(const server::LoggedRequest& request) { return request.answered_after > 0; }
bool IsApplied(const server::LoggedRequest& request) {
  return request.handled && request.status >= 200 && request.status < 300;
}
// Whether its answer had left the server when the other arrived.
bool IsAnsweredBefore(const server::LoggedRequest& request, const server::LoggedRequest& later) {
  return IsAnswered(request) && request.answered_after <= later.number;
}

}  // namespace

void RefreshWatch::OperationBegun(std::size_t requestsSoFar) { begun_.push_back(requestsSoFar); }
void RefreshWatch::ClockJumped(std::size_t requestsSoFar) { jumps_.push_back(requestsSoFar); }
void RefreshWatch::Restarted(std::size_t requestsSoFar) { restarts_.push_back(requestsSoFar); }

QStringList RefreshWatch::Read(const std::vector<server::LoggedRequest>& log) {
  // The kept copy may date from before its answer, so it is looked up afresh by number; the copy
  // serves if the log lacks it.
  const auto latest = [&](const server::LoggedRequest& request) {
    const auto found = std::ranges::find(log, request.number, &server::LoggedRequest::number);
    return found == log.end() ? request : *found;
  };
  QStringList found;
  for (const server::LoggedRequest& request : log) {
    if (request.number < judged_ || request.path != REFRESH) continue;
    if (last_) last_ = latest(*last_);
    // A pair split by a restart is not judged, but the later refresh still becomes the one to
    // compare with next.
    if (last_ && !IsAnyBetween(restarts_, last_->number, request.number)) {
      if (const QString finding = Judge(*last_, request, log); !finding.isEmpty()) found << finding;
    }
    last_ = request;
    judged_ = request.number + 1;
  }
  // Kept until its answer is known, for the next refresh to be judged against it.
  if (last_) last_ = latest(*last_);

  // Earlier positions cannot matter to a coming pair: with the last refresh at 9, position 8 goes.
  const std::size_t since = last_ ? last_->number : judged_;
  for (auto* positions : {&begun_, &jumps_, &restarts_}) {
    std::erase_if(*positions, [since](std::size_t position) { return position < since; });
  }
  return found;
}

bool RefreshWatch::IsAnyBetween(const std::vector<std::size_t>& positions, std::size_t first, std::size_t second) {
  // Between requests 4 and 9, positions 5 to 9 count.
  return std::ranges::any_of(positions, [&](std::size_t position) { return position > first && position <= second; });
}

QString RefreshWatch::Judge(const server::LoggedRequest& before, const server::LoggedRequest& refresh,
                            const std::vector<server::LoggedRequest>& log) const {
  const QString pair = QString("requests %1 and %2").arg(before.number).arg(refresh.number);
  if (!IsAnsweredBefore(before, refresh)) {
    if (IsAnyBetween(jumps_, before.number, refresh.number)) return {};
    return "Two token refreshes were under way at once: " + pair + '.';
  }
  if (IsApplied(before)) return {};

  const std::size_t answered = before.answered_after;
  // If refresh 4 failed and was answered after 6, an operation begun at 6 excuses refresh 9, but
  // one begun at 5 does not.
  if (std::ranges::any_of(begun_, [&](std::size_t begun) { return begun >= answered && begun <= refresh.number; })) {
    return {};
  }
  // The refusal must itself have been answered before the refresh arrived, or it could not have
  // caused it.
  const bool isAskedForByARefusal = std::ranges::any_of(log, [&](const server::LoggedRequest& request) {
    return request.number >= answered && request.number < refresh.number && request.code == TOKEN_REFUSED &&
           IsAnsweredBefore(request, refresh);
  });
  if (isAskedForByARefusal) return {};
  return "The token was refreshed again after a failed refresh, with nothing new to ask for it: " + pair + '.';
}

}  // namespace monkey
