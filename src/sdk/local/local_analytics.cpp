/*
 * Queues what is recorded and moves it to the public lists on a flush, while a record struck by a
 * failure is reported to the caller and never queued.
 */
#include "sdk/local/local_analytics.h"

#include <algorithm>
#include <iterator>

#include "sdk/local/stable_id.h"

namespace sdk::local {

QString LocalAnalytics::InstallationId() { return StableId("installation"); }

Outcome LocalAnalytics::RecordEvent(const QString& name, const EventParameters& parameters) {
  Outcome outcome = failures.NextOutcome();
  if (outcome) queuedEvents_.push_back({name, parameters});
  return outcome;
}

Outcome LocalAnalytics::RecordAdImpression(const AdImpression& impression) {
  Outcome outcome = failures.NextOutcome();
  if (outcome) queuedImpressions_.push_back(impression);
  return outcome;
}

void LocalAnalytics::Flush() {
  std::ranges::move(queuedEvents_, std::back_inserter(events.all));
  std::ranges::move(queuedImpressions_, std::back_inserter(impressions));
  // Moving the elements out does not shorten the queues; without clearing, the next flush would
  // append the moved-from leftovers.
  queuedEvents_.clear();
  queuedImpressions_.clear();
}

}  // namespace sdk::local
