/*
 * Describes an analytics service that takes events and ad impressions and sends them on a flush,
 * so a successful outcome from recording does not mean that anything has gone out yet.
 */
#pragma once

#include "sdk/event_parameters.h"
#include "sdk/outcome.h"

namespace sdk {

enum class AdCompletionStatus { Completed, Partial, Incomplete };
enum class AdProvider { Mediation, Other };
enum class AdPlacementType { INTERSTITIAL, REWARDED };

struct AdImpression {
  AdCompletionStatus completionStatus = AdCompletionStatus::Completed;
  AdProvider provider = AdProvider::Mediation;
  QString placementId;
  QString placementName;
  AdPlacementType placementType = AdPlacementType::INTERSTITIAL;
  // Revenue per thousand impressions, not for this one: an impression that paid 0.004 is 4 here.
  double ecpmUsd = 0;
  QString adSource;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void StartDataCollection() = 0;
  virtual QString InstallationId() = 0;

  // What is recorded goes out at the next flush.
  virtual Outcome RecordEvent(const QString& name, const EventParameters& parameters) = 0;
  virtual Outcome RecordAdImpression(const AdImpression& impression) = 0;
  virtual void Flush() = 0;
};

}  // namespace sdk
