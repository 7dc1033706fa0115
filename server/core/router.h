#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/request.h"

namespace server {

// Which token a kit route wants as its bearer.
enum class Bearer { None, Server, Player, PlayerOrServer };

// Where the topics declare their tables, routes and listeners. A route is a method and an exact path, such as
// "GET api/v1/wallet/"; one that ends in "*" stands for every path that begins so.
class Router {
 public:
  using Handler = std::function<Json(Request&)>;
  using PageHandler = std::function<Reply(Request&)>;

  // Run at every start, so they must say IF NOT EXISTS.
  void Schema(const char* statements) { schemas_.push_back(statements); }

  // A game API route: the nonce and the access token are checked, and the result becomes the answer's "data".
  void Api(const std::string& route, Handler handler);
  // The same for the routes that carry the client secret in place of an access token.
  void Authentication(const std::string& route, Handler handler);
  // A route without an envelope. The handler checks the signature, since only it knows what is signed.
  void Kit(const std::string& route, Bearer bearer, Handler handler);
  // A picture or a web page, open to all.
  void Page(const std::string& route, PageHandler handler);

  void CreateTables(Database& db) const;
  Reply Dispatch(const std::string& method, Request& request) const;

  Hooks hooks;

 private:
  std::vector<const char*> schemas_;
  std::map<std::string, PageHandler> routes_;
};

// What follows "Bearer " in "Authorization"; anything else there names no token.
std::string BearerToken(const Request& request);

// For the game API routes that also carry the kit's token in the header "server_token".
void RequireServerToken(Request& request);

}  // namespace server
