#pragma once

#include <vector>

#include "platform/games/game.h"

namespace app {

// A descriptor for each game of the app.
std::vector<platform::Game*> MakeGames();

}  // namespace app
