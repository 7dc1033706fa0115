#pragma once

#include "server/core/router.h"

namespace server {

// The legal texts, and the pages that stand in for the partners' own sites.
void AddSite(Router& router);

}  // namespace server
