#pragma once

#include <optional>

#include "foundation/analytics/analytics_context.h"
#include "foundation/analytics/analytics_utility.h"
#include "sdk/analytics.h"

namespace foundation {

// Sends each product event at once, and never fails towards its caller:
//
//   AnalyticsManager::SendEvent(AnalyticsUtility::PlatformShopIconEventName, {{"from_page", engine::NameOf(page)}});
class AnalyticsManager {
 public:
  // Once the services are up.
  static void Initialize();

  static void SendEvent(const QString& eventName, EventParameters parameters = {});
  static void SendAdImpressionEvent(const sdk::AdImpression& impression);

  static void SendGameStartEvent(GameType gameType, GameName gameName,
                                 const std::optional<TournamentFacts>& tournament = std::nullopt);
  // With the game's own statistics, to which it adds.
  static void SendGameEndEvent(GameType gameType, EventParameters parameters);
  static void SendGameTutorialStepEvent(int step);
  static void SendGameTutorialCompletedEvent(int gameOrder, GameName gameName);
};

}  // namespace foundation
