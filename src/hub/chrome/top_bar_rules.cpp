/*
 * Maps each platform state to the top bar blocks it shows, hides or leaves alone; it keeps no
 * state, and PlatformTopCanvas applies the result.
 */
#include "hub/chrome/top_bar_rules.h"

namespace hub {

std::optional<TopBarBlocks> TopBarBlocksOf(foundation::PlatformState state) {
  using enum foundation::PlatformState;
  switch (state) {
    case None:
    // An empty result changes no optional block, unlike the nullopt at the end, which reports an
    // unknown state.
    case Initialization:
      return TopBarBlocks{};
    case PlatformTournament:
    case PlatformCampaigns:
      return TopBarBlocks{.profile = true, .balances = true, .rewardIcons = false};
    case PlatformWallet:
      // The profile is left out on purpose of the rule: the wallet page sets it itself.
      return TopBarBlocks{.balances = true, .rewardIcons = false};
    case PlatformGames:
    case DailyReward:
      return TopBarBlocks{.profile = true, .balances = true, .rewardIcons = true};
    case SoftDollarHistory:
      return TopBarBlocks{.balances = true, .rewardIcons = true};
    case PlatformShop:
    case TournamentGame:
    case FreeGameEnd:
    case TournamentGameEnd:
      return TopBarBlocks{.profile = false, .balances = true, .skippedAds = true, .rewardIcons = false};
    case FreeGameEnterOverlay:
    case DuelGameEnd:
      return TopBarBlocks{.profile = false, .balances = true, .rewardIcons = false};
    case Profile:
    case ProfileAvatar:
    case FreeGamePlaying:
    case TournamentGamePlaying:
    case DuelGamePlaying:
      return TopBarBlocks{.profile = false, .balances = false, .rewardIcons = false};
  }
  // With no default above, a compiler can warn when a new state lacks a case.
  return std::nullopt;
}

}  // namespace hub
