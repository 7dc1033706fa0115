#pragma once

#include <QPointer>

#include "engine/time/routine.h"
#include "platform/games/game.h"

namespace platform {

// Takes the token fee of a limited entry to a duel or a tournament. A short balance raises OnZintoInsufficient.
engine::Task<bool> PayLimitedEntry(foundation::GameType gameType, QString gameKey, QPointer<Game> game);

}  // namespace platform
