#pragma once

#include "server/core/router.h"

namespace server {

// Makes today that day of the calendar, from 1 to 7, with all earlier days claimed.
void SetCalendarDay(Context& context, PlayerId player, int day);

void AddDailyRewards(Router& router);

}  // namespace server
