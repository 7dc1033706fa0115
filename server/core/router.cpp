#include "server/core/router.h"

#include <stdexcept>

#include "server/core/crypto.h"
#include "server/core/tokens.h"
#include "server/options.h"

namespace server {
namespace {

// The time stamp is signed but not judged: the client's first calls carry the device's time.
void RequireNonce(const Request& request) {
  const std::string id = request.Header("request_id");
  const std::string stamp = request.Header("time_stamp");
  if (id.empty() || stamp.empty() ||
      !SameSecret(request.Header("nonce"), Sha256Hex(id + stamp + request.secrets.client_secret))) {
    throw Refusal(Error::BadRequest, "The nonce is missing or wrong.");
  }
}

void RequireBearer(Request& request, Bearer bearer) {
  if (bearer == Bearer::None) return;
  const std::string token = request.Header("authorization");
  if (bearer == Bearer::PlayerOrServer && FindToken(request, TokenKind::KitServer, token)) return;
  request.player =
      RequireToken(request, bearer == Bearer::Server ? TokenKind::KitServer : TokenKind::KitPlayer, token).player;
}

Reply Envelope(Request& request, const Router::Handler& handler) {
  Json data = handler(request);
  return {.body = Json{{"code", request.code}, {"status", "success"}, {"data", std::move(data)}}.dump()};
}

}  // namespace

void Router::Api(const std::string& route, Handler handler) {
  Page(route, [handler = std::move(handler)](Request& request) {
    RequireNonce(request);
    const TokenHolder holder = RequireToken(request, TokenKind::Access, request.Header("authorization"));
    request.player = holder.player;
    request.sign_in = holder.sign_in;
    return Envelope(request, handler);
  });
}

void Router::Authentication(const std::string& route, Handler handler) {
  Page(route, [handler = std::move(handler)](Request& request) {
    RequireNonce(request);
    if (!SameSecret(request.Header("x_secret_key"), request.secrets.client_secret)) {
      throw Refusal(Error::BadRequest, "The client secret is missing or wrong.");
    }
    return Envelope(request, handler);
  });
}

void Router::Kit(const std::string& route, Bearer bearer, Handler handler) {
  Page(route, [bearer, handler = std::move(handler)](Request& request) {
    RequireBearer(request, bearer);
    return Reply{.body = handler(request).dump()};
  });
}

void Router::Page(const std::string& route, PageHandler handler) {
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

void RequireServerToken(Request& request) {
  RequireToken(request, TokenKind::KitServer, request.Header("server_token"));
}

}  // namespace server
