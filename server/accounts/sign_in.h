#pragma once

#include <string>
#include <string_view>

#include "server/core/router.h"

namespace server {

// The plain text of a field that the client encrypted with the session key of its sign-in.
std::string DecryptField(Request& request, std::string_view field);

// Throws if nobody has signed in yet.
PlayerId LatestPlayer(Context& context);

// The game API's side of an account: sign-in, tokens, the session key and the Google link.
void AddSignIn(Router& router);

}  // namespace server
