#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "server/core/json.h"
#include "server/core/utc.h"
#include "server/local_server.h"

namespace server {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Answer {
  int status = 0;  // 0 when no whole answer came.
  std::string content_type;
  std::string body;
  Json json;  // Null unless the body is JSON.

  Json Data() const { return json.value("data", Json()); }
  int Code() const { return json.is_object() ? json.value("code", 0) : 0; }
  bool Is(Error error) const { return status >= 400 && Code() == static_cast<int>(error); }
};

inline std::ostream& operator<<(std::ostream& stream, const Answer& answer) {
  return stream << answer.status << ' ' << answer.body;
}

// A request id as the client makes them: a GUID in lower-case hexadecimal.
std::string NewRequestId();

// The prefix and the Base64url claims, as the sign-in stand-in makes them.
std::string GoogleToken(const std::string& subject, const std::string& email, const std::string& name);

// A server on a scratch folder with a clock that stands still, and a client that speaks real HTTP to it.
class Served : public testing::Test {
 protected:
  static constexpr Time START = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
  static constexpr char SESSION_KEY[] = "00112233445566778899aabbccddeeff";
  static constexpr char SESSION_IV[] = "0123456789abcdef";

  Served();

  Options MakeOptions();
  void Restart();
  // Moves the clock, and renews the access token as the client would.
  void Wait(std::chrono::seconds time);

  // A route is a method and a path with its query: "GET api/v1/wallet/". `Kit` and `Api` add the "api/v1/".
  Answer Send(const std::string& route, const Fields& headers = {}, const Fields& form = {}) const;
  Answer Visit(const std::string& url) const { return Send("GET " + url.substr(server->BaseUrl().size())); }
  // Adds a "hash" over the values of the form.
  Answer Kit(const std::string& route, const std::string& bearer, Fields form = {}) const;
  // The Base64 text of an amount under the session key, as the client sends it.
  static std::string Encrypted(const std::string& amount);
  // Adds the signed-in player's tokens and a nonce.
  Answer Api(const std::string& route, const Fields& form = {}, Fields headers = {}) const;

  Answer FetchServerToken();
  Answer LogInAsGuest(const std::string& custom_id);
  Answer UploadSessionKey(const std::string& key) const;
  // The whole start-up, from the server token to the session key. Returns the data of the sign-in.
  Json SignIn(const std::string& custom_id = "guest");

  QTemporaryDir folder;
  std::atomic<Time> now = START;
  std::unique_ptr<LocalServer> server;
  std::string server_token;
  std::string kit_token;
  std::string kit_id;
  std::string access_token;
  std::string refresh_token;
  std::string public_key;
};

}  // namespace server
