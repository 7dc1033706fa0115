#pragma once

#include "server/core/router.h"

namespace server {

// The money that is picked up inside the games.
void AddConditionalRewards(Router& router);

}  // namespace server
