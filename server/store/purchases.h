#pragma once

#include <string>

#include "server/core/router.h"

namespace server {

// Grants every item of the product. The wire carries no receipt, so there is none to check.
void Purchase(Context& context, PlayerId player, const std::string& product);

void AddPurchases(Router& router);

}  // namespace server
