#pragma once

#include <string>

#include "server/core/router.h"

namespace server {

// The ids that the client knows. The banks behind the mediator have theirs in the seed.
constexpr int EXCHANGE_METHOD = 1;
constexpr int BANK_METHOD = 3;
constexpr int MEDIATOR_METHOD = 4;

// Its row of the seed. Refuses an unknown id.
const Json& PaymentMethod(Context& context, std::int64_t method);
// Empty while the method is not linked.
std::string LinkedAccount(Context& context, PlayerId player, std::int64_t method);
void LinkAccount(Context& context, PlayerId player, std::int64_t method, const std::string& account);
// Links the bank with that id at the mediator.
void LinkInstitution(Context& context, PlayerId player, const std::string& institution, const std::string& account);

void AddPaymentMethods(Router& router);

}  // namespace server
