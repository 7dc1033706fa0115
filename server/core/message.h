#pragma once

#include <map>
#include <string>

namespace server {

using TextMap = std::map<std::string, std::string, std::less<>>;

// An HTTP request as it arrived.
struct Message {
  std::string method;
  std::string path;  // Without the leading "/" and the query.
  TextMap headers;   // By lower-case name.
  TextMap fields;    // Of the query and the form together.
};

struct Reply {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;
  bool cut_off = false;  // The connection ends in the middle of the body.
};

}  // namespace server
