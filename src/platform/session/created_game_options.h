#pragma once

#include <QDateTime>
#include <QString>

#include "engine/core/per_run.h"
#include "foundation/enums.h"
#include "platform/tournaments/tournament.h"

namespace platform {

// The record of the session being opened or played. It stays readable after the end, until the next opening.
struct CreatedGameOptions {
  static CreatedGameOptions& Current() { return engine::PerRun<CreatedGameOptions>(); }

  void Reset() {
    createdGameType = foundation::GameType::None;
    createdGame = nullptr;
  }

  std::optional<foundation::GameName> PlayedGame() const {
    return createdGame ? std::optional(createdGame->gameName) : std::nullopt;
  }

  foundation::GameType createdGameType = foundation::GameType::None;
  QPointer<Game> createdGame;
  QString createdGameTypeId{};  // "F2P", "Duel" or the tournament's session id
  QDateTime createdGameStartDateTime;

  TournamentPtr createdTournament;
  QString createdTournamentEntryType;  // how the entry was paid
  bool isCreatedGameOpenedWithRewarded = false;

  int createdGamePauseCount = 0;
  int createdGameTier1BoosterUseCount = 0;
  int createdGameTier2BoosterUseCount = 0;
  int createdGameTier3BoosterUseCount = 0;
  bool isCreatedGameRevived = false;
  bool isCreatedGameRevivedWithRewarded = false;

  bool isGameMultiplierActive = false;
  QString gameMultiplierType = "none";  // the subscription's product id
  int gameMultiplierAmount = 0;

  bool isDuelGameTutorial = false;
  bool isUserWinDuel = false;  // rolled at the opening, settled at the end
  QString duelRivalDisplayName{};
  int duelRivalAvatarId = 0;
  int duelRivalGameScore = 0;

  int createdGameScore = 0;
  bool isCreatedGameGameOver = false;  // false when the player quit
  bool isGameEventAvailableToSend = false;
};

}  // namespace platform
