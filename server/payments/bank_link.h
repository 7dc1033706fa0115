#pragma once

#include "server/core/router.h"

namespace server {

// The mediator's hosted flow. Its address shows a page of banks; the same address with "&action=finish" links a bank
// and leads back to the app, which reads nothing from the way back.
void AddBankLink(Router& router);

}  // namespace server
