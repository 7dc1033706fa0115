#pragma once

#include <cstdint>
#include <string>

namespace server {

// One row of a leaderboard.
struct Standing {
  std::int64_t player = 0;  // 0 for a made-up rival.
  std::string kit_id;
  std::string name;
  int avatar_id = 0;
  bool is_verified = false;
  std::int64_t score = 0;
  int rank = 0;
};

}  // namespace server
