#pragma once

#include <optional>
#include <string>

#include "server/core/router.h"

namespace server {

// The kit id is also the game API's user id.
std::string KitIdOf(Context& context, PlayerId player);
std::optional<PlayerId> FindPlayer(Context& context, const std::string& kit_id);

// The field "qel_id" must name the player whose token came.
void RequireOwnKitId(Request& request);

// The answer of a kit call that has nothing to tell.
inline Json KitSuccess() { return {{"response", "success"}}; }

// The kit's side of an account: server token, version check, logins, name and avatar.
void AddPlayers(Router& router);

}  // namespace server
