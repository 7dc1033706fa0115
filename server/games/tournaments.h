#pragma once

#include "server/core/router.h"

namespace server {

// The running tournaments, their entry fees, and the prizes of those that have ended.
void AddTournaments(Router& router);

}  // namespace server
