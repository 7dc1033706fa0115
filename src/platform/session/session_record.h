#pragma once

#include "platform/tournaments/tournament.h"

// What a session writes down, in CreatedGameOptions and in the play counters, and what its mode makes of that.
namespace platform {

void RecordOpening(foundation::GameType gameType, Game* game, TournamentPtr tournament);
// Once the game exists: the entry counts towards the fees.
void RecordEntry();
void RecordOutcome(int score, bool isGameOver);

// What analytics are told of it.
std::optional<foundation::CreatedGameFacts> SessionFacts();

}  // namespace platform
