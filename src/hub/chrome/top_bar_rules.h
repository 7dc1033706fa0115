#pragma once

#include <optional>

#include "foundation/enums.h"

namespace hub {

// What a state of the hub asks of each block of the top bar. Without a value, the block stays as it was.
struct TopBarBlocks {
  std::optional<bool> profile{};
  std::optional<bool> balances{};
  bool skippedAds = false;
  std::optional<bool> rewardIcons{};
};

// Nothing for a value that is no state.
std::optional<TopBarBlocks> TopBarBlocksOf(foundation::PlatformState state);

}  // namespace hub
