/*
 * Numbers the kinds of token; tokens.cpp stores these values and uses them as indexes into
 * LIFETIME_KEYS.
 */
#pragma once

namespace server {

enum class TokenKind {
  KitServer = 0,
  KitPlayer = 1,
  Access = 2,
  Refresh = 3,
};

}  // namespace server
