#pragma once

#include "foundation/analytics/analytics_manager.h"
#include "platform/games/game.h"

namespace hub {

// An analytics event that says only which game it is about.
inline void SendGameEvent(const QString& name, const platform::Game& game) {
  foundation::AnalyticsManager::SendEvent(name, {{"game_type", engine::NameOf(game.gameName)}});
}

}  // namespace hub
