#pragma once

#include "server/core/router.h"

namespace server {

// What the games call on: boosters, word pools and the event log.
void AddPlay(Router& router);

}  // namespace server
