/*
 * Checks the rules of the top bar and the ladder by calling them directly, with no robot or
 * fixture.
 */
#include <gtest/gtest.h>

#include "hub/chrome/top_bar_rules.h"
#include "hub/game_end/ladder_rules.h"
#include "tests/robot/rig.h"

namespace hub {
namespace {

using foundation::PlatformState;

TEST(TopBarRules, KnowEveryStateAndNoOther) {
  for (const PlatformState state : engine::MembersOf<PlatformState>()) EXPECT_TRUE(TopBarBlocksOf(state));
  // The cast makes a value outside the enum, for which the lookup must come back empty.
  EXPECT_FALSE(TopBarBlocksOf(static_cast<PlatformState>(18)));
  // The wallet page decides about the profile by itself.
  EXPECT_FALSE(TopBarBlocksOf(PlatformState::PlatformWallet)->profile.has_value());
}

TEST(LadderRules, ScrollNoFurtherThanTheLastSteps) {
  // The shift is the level less one, kept within 0 to 7.
  for (const auto& [level, shift] : {std::pair{0, 0}, {1, 0}, {2, 1}, {8, 7}, {12, 7}}) {
    EXPECT_EQ(LadderShift(level), shift) << level;
  }
}

TEST(LadderRules, CountWholeHoursAndMinutesToTheReset) {
  // The 59 spare seconds are dropped, not rounded up to 03:06; a time already past reads as zero.
  EXPECT_EQ(LadderResetText(3 * 3600 + 5 * 60 + 59), "03:05");
  EXPECT_EQ(LadderResetText(-90), "00:00");
}

}  // namespace
}  // namespace hub
