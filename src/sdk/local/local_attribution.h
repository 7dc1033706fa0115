/*
 * Keeps in memory whatever the attribution service is told, in public fields that can be read
 * back.
 */
#pragma once

#include <QObject>
#include <map>
#include <vector>

#include "sdk/attribution.h"
#include "sdk/local/stable_id.h"

namespace sdk::local {

class LocalAttribution final : public QObject, public Attribution {
 public:
  // Empty until Start, and replaced by a later Start. Tracking does not look at it, so events are
  // kept even before the start.
  std::optional<AttributionConfig> startedWith;
  std::map<QString, QString> sessionParameters;
  std::vector<AttributionEvent> events;
  std::vector<AdRevenue> adRevenues;

  void AddSessionCallbackParameter(const QString& key, const QString& value) override {
    // A repeated key takes the newer value.
    sessionParameters[key] = value;
  }
  void Start(const AttributionConfig& config) override { startedWith = config; }
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
  void TrackAdRevenue(const AdRevenue& revenue) override { adRevenues.push_back(revenue); }
  QString DeviceId() override { return StableId("device"); }

  engine::Task<QString> GoogleAdId() override {
    // The id arrives a frame later, so a caller cannot have it at once.
    co_await engine::NextFrame();
    co_return StableId("advertising");
  }
};

}  // namespace sdk::local
