#pragma once

#include <QString>
#include <vector>

#include "engine/core/event.h"
#include "foundation/attribution/adjust_event_type.h"
#include "foundation/enums.h"

namespace foundation {

struct AdjustEventStruct {
  AdjustEventType eventType{};
  QString androidEventToken;
  QString iOSEventToken;
  bool isEventUnique = false;  // sent at most once for each installation

  QString ReturnAdjustEventToken() const { return androidEventToken; }

  void Describe(auto& field) {
    field("eventType", eventType)("androidEventToken", androidEventToken);
    field("iOSEventToken", iOSEventToken)("isEventUnique", isEventUnique);
  }
};

struct AdvertisingIds {
  QString deviceAdId;
  QString googleAdid;
};

// Reports milestones and revenue to the attribution service, which knows each event by a token.
class AdjustManager {
 public:
  // Once, after the sign-in.
  static void InitializeAdjust(const QString& userId);
  // In the first two sessions only. The app hands them to the backend.
  static inline engine::Event<AdvertisingIds> OnAdvertisingIdsRead;

  static void SendAdjustEvent(AdjustEventType type);
  static void SendFreeGameAdjustEvent(GameName gameName);
  static void SendTournamentGameAdjustEvent(GameName gameName, TournamentType tournamentType);
  static void SendAdjustRevenueEvent(AdjustEventType type, float amount, const QString& currencyCode);
  static void SendAdjustRevenueEvent(AdjustEventType type, float amount, CurrencyCode currencyCode);
  // With the revenue of one ad impression.
  static void SendAdRevenueEcpmEvent(double revenue);

  // The table of data/adjust_events.json.
  static std::vector<AdjustEventStruct>& AdjustEvents();
};

}  // namespace foundation
