/*
 * Keeps the handlers by route and puts the checks of each kind of route in front of them. Api,
 * Authentication and Kit wrap their handler and register it through Page, so Dispatch deals with a
 * single type. A failed check throws a Refusal, which passes through Dispatch to its caller before
 * the handler has run.
 */
#include "server/core/router.h"

#include <stdexcept>

#include "server/core/crypto.h"
#include "server/core/envelope.h"
#include "server/core/tokens.h"
#include "server/options.h"

namespace server {
namespace {

constexpr std::string_view BEARER = "Bearer ";

void RequireBearer(Request& request, Bearer bearer) {
  if (bearer == Bearer::None) return;
  const std::string token = BearerToken(request);
  // A server token is tried first and leaves request.player at 0; only if it is not found must the
  // token be a player's.
  if (bearer == Bearer::PlayerOrServer && FindToken(request, TokenKind::KitServer, token)) return;
  request.player =
      RequireToken(request, bearer == Bearer::Server ? TokenKind::KitServer : TokenKind::KitPlayer, token).player;
}

Reply Succeed(Request& request, const Router::Handler& handler) {
  // Run in a statement of its own, because the handler may set request.code, which the braces
  // below would otherwise read before the call.
  Json data = handler(request);
  return {.body = Json{{"code", request.code}, {"status", "success"}, {"data", std::move(data)}}.dump()};
}

}  // namespace

void Router::Api(const std::string& route, Handler handler) {
  Page(route, [handler = std::move(handler)](Request& request) {
    // The envelope comes before the token, so a repeated request is refused without a token
    // lookup.
    RequireEnvelope(request);
    const TokenHolder holder = RequireToken(request, TokenKind::Access, BearerToken(request));
    request.player = holder.player;
    request.sign_in = holder.sign_in;
    return Succeed(request, handler);
  });
}

void Router::Authentication(const std::string& route, Handler handler) {
  Page(route, [handler = std::move(handler)](Request& request) {
    RequireEnvelope(request);
    if (!SameSecret(request.Header("x_secret_key"), request.secrets.client_secret)) {
      throw Refusal(Error::BadRequest, "The client secret is missing or wrong.");
    }
    return Succeed(request, handler);
  });
}

void Router::Kit(const std::string& route, Bearer bearer, Handler handler) {
  Page(route, [bearer, handler = std::move(handler)](Request& request) {
    RequireBearer(request, bearer);
    // Kit answers are the bare JSON, without the "code", "status" and "data" around it.
    return Reply{.body = handler(request).dump()};
  });
}

void Router::Page(const std::string& route, PageHandler handler) {
  // emplace keeps the earlier handler and reports false, so a route declared twice fails at
  // registration.
  if (!routes_.emplace(route, std::move(handler)).second) throw std::logic_error("two handlers for " + route);
}

void Router::CreateTables(Database& db) const {
  for (const char* statements : schemas_) db.RunScript(statements);
}

Reply Router::Dispatch(const std::string& method, Request& request) const {
  const std::string wanted = method + ' ' + request.Path();
  if (const auto exact = routes_.find(wanted); exact != routes_.end()) return exact->second(request);
  for (const auto& [route, handler] : routes_) {
    if (route.ends_with('*') && wanted.starts_with(route.substr(0, route.size() - 1))) return handler(request);
  }
  throw Refusal(Error::NotFound);
}

std::string BearerToken(const Request& request) {
  const std::string header = request.Header("authorization");
  return header.starts_with(BEARER) ? header.substr(BEARER.size()) : std::string();
}

void RequireServerToken(Request& request) {
  // Some operations send it behind "Bearer ", others bare.
  std::string token = request.Header("server_token");
  if (token.starts_with(BEARER)) token.erase(0, BEARER.size());
  // The holder is dropped: the token only has to be valid, and request.player stays as it was.
  RequireToken(request, TokenKind::KitServer, token);
}

}  // namespace server
