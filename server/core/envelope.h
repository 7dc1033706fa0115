#pragma once

#include <string>

#include "server/core/request.h"

namespace server {

class Router;

// The request id, the time stamp and the nonce of a game API request. A stamp must be near the server's clock, so an
// id need only be kept while its stamp can pass; within that time it is carried out once.
void RequireEnvelope(Request& request);

// Keeps the id of a request whose envelope passed, whatever its answer: a refused request is not tried again either.
void RememberEnvelope(Context& context, const Envelope& envelope);

void AddEnvelopes(Router& router);

}  // namespace server
