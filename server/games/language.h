#pragma once

#include <string>

#include "server/core/request.h"

namespace server {

// The field "language" ("tr", "tr-TR") as a language that the server has content in; English for any other.
inline std::string ContentLanguage(const Request& request) {
  const std::string code = request.Text("language");
  return code == "tr" || code.starts_with("tr-") ? "tr" : "en";
}

}  // namespace server
