#pragma once

#include <QString>
#include <array>
#include <optional>

#include "foundation/enums.h"

namespace foundation {

struct PlayerFacts {
  QString userId;
  float zintoBalance = 0;
  float moneyBalance = 0;
  int jackpotDrawAmount = 0;
};

struct TournamentFacts {
  GameName gameName{};
  TournamentType type{};
  QString sessionId;
};

struct CreatedGameFacts {
  GameName gameName{};
  QString typeId;  // a tournament's session id
  TournamentType tournamentType{};
  QString tournamentEntryType;
  std::array<int, 3> boosterUseCounts{};  // by tier
  QString duelRivalDisplayName;
  int duelRivalGameScore = 0;
};

// How events learn what only higher floors know. Each is asked at the moment of sending, and is set once in a run:
//
//   AnalyticsContext::Current().player = [] { return ...; };
struct AnalyticsContext {
  // Set by backend/. Nothing while nobody is signed in; balances are then sent as 0.
  std::optional<PlayerFacts> (*player)() = nullptr;
  // Set by platform/. Nothing while no game has been created; a game's events are then logged and dropped.
  std::optional<CreatedGameFacts> (*createdGame)() = nullptr;

  static AnalyticsContext& Current();

  static std::optional<PlayerFacts> Player();
  static std::optional<CreatedGameFacts> CreatedGame();
};

}  // namespace foundation
