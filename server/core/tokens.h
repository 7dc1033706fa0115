#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/context.h"
#include "server/core/token_kind.h"

namespace server {

class Router;

struct TokenHolder {
  PlayerId player = 0;
  std::int64_t sign_in = 0;
};

struct IssuedToken {
  std::string text;
  Time expires;
};

IssuedToken IssueToken(Context& context, TokenKind kind, TokenHolder holder = {});
// Nothing for an unknown or expired token.
std::optional<TokenHolder> FindToken(Context& context, TokenKind kind, std::string_view text);
// The same, but refuses with 401.
TokenHolder RequireToken(Context& context, TokenKind kind, std::string_view text);
void RevokeTokens(Context& context, TokenKind kind);

void AddTokens(Router& router);

}  // namespace server
