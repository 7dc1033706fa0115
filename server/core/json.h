#pragma once

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

}  // namespace server
