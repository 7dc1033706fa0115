#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/core/json.h"

namespace server {

// A file embedded with the server, by its path below server/ ("art/logo.svg").
std::optional<std::string> ReadEmbedded(const std::string& path);

// The authored data: seeds["boosters"] is data/boosters.json. Handlers read a seed at each use, so that replacing it
// takes effect at once.
class Seeds {
 public:
  const Json& operator[](const std::string& name);
  void Replace(const std::string& name, Json seed);

 private:
  std::map<std::string, Json> seeds_;
};

// The first element of an array whose member `key` equals `value`, or null.
const Json* FindBy(const Json& array, const char* key, const Json& value);

}  // namespace server
