#pragma once

#include "server/core/router.h"

namespace server {

void CompleteTutorialStep(Context& context, PlayerId player, std::int64_t step);

// Tutorial steps, avatars, details, device ids, the welcome prize and experience.
void AddProfile(Router& router);

}  // namespace server
