#include "server/options.h"

#include <nlohmann/json.hpp>

namespace server {

Secrets Secrets::FromSettings(const nlohmann::ordered_json& settings) {
  const auto text = [&settings](const std::string& path) {
    const nlohmann::ordered_json::json_pointer at("/secrets/" + path);
    return settings.contains(at) && settings[at].is_string() ? settings[at].get<std::string>() : std::string();
  };
  return {text("clientSecret"), text("kit/clientId"), text("kit/clientSecret"), text("kit/grantType"),
          text("kit/userName"), text("kit/password"), text("kit/scope")};
}

}  // namespace server
