/*
 * Declares an analytics service that keeps recorded and flushed data apart in memory.
 */
#pragma once

#include "sdk/analytics.h"
#include "sdk/local/event_log.h"
#include "sdk/local/failures.h"

namespace sdk::local {

class LocalAnalytics final : public Analytics {
 public:
  // Shared by events and impressions: with a count of 1, whichever is recorded first fails.
  Failures failures;

  // What has been flushed.
  EventLog events;
  std::vector<AdImpression> impressions;
  // Only noted here; recording does not depend on it.
  bool isCollecting = false;

  void StartDataCollection() override { isCollecting = true; }
  QString InstallationId() override;
  Outcome RecordEvent(const QString& name, const EventParameters& parameters) override;
  Outcome RecordAdImpression(const AdImpression& impression) override;
  void Flush() override;

 private:
  std::vector<LoggedEvent> queuedEvents_;
  std::vector<AdImpression> queuedImpressions_;
};

}  // namespace sdk::local
