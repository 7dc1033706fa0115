/*
 * Lets the server add the survey's table and routes to its router.
 */
#pragma once

#include "server/core/router.h"

namespace server {

void AddSurvey(Router& router);

}  // namespace server
