#pragma once

#include "engine/time/routine.h"
#include "platform/tournaments/tournament.h"

namespace platform {

// Settles one entry in the tournament's currency, and notes how in CreatedGameOptions. True when the game may open.
// The caller switches input off before, and on again after.
engine::Task<bool> RegisterTournamentGame(TournamentPtr tournament, bool isEntranceLimited);

}  // namespace platform
