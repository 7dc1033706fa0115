#pragma once

#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace platform {
class Game;
}

namespace hub {

// Whether the backend paid them. Nothing is sent for 0 or less, and a failure is not tried again.
engine::Task<bool> CreditZinto(float amount,
                               foundation::TransactionType reason = foundation::TransactionType::F2PReward);

// What the end of a free game or a duel pays for the play itself.
inline engine::Task<bool> OnZintoEarned(float amount) { return CreditZinto(amount); }

// Credits and reports what the score of a free game or a duel earns, and gives the amount.
float ArrangeZintoEarningWithScore(const platform::Game* game, int score);

}  // namespace hub
