#pragma once

#include <string>
#include <vector>

#include "server/core/router.h"
#include "server/games/standing.h"

namespace server {

// `rivals` holds their "count" and the "low" and "high" ends of their scores. Opening a board again does nothing.
void OpenBoard(Context& context, const std::string& name, bool adds_scores, const Json& rivals);

// Best first; of equal scores, the earlier first. Empty for an unknown board.
std::vector<Standing> Standings(Context& context, const std::string& name);

void AddLeaderboards(Router& router);

}  // namespace server
