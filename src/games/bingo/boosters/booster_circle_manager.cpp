/*
 * Counts correct daubs in a cycle of three and keeps the stock of earned boosters.
 */
#include "games/bingo/boosters/booster_circle_manager.h"

namespace bingo {
namespace {

constexpr int DAUBS_PER_BOOSTER = 3;
constexpr float FILLS[DAUBS_PER_BOOSTER] = {0, 0.34f, 0.66f};

}  // namespace

void BoosterCircleManager::ControlCircleAvailability(int) {
  // The index runs 1, 2, 0: fills of 0.34 and 0.66, then the third daub empties the circle and
  // earns a booster.
  index = (index + 1) % DAUBS_PER_BOOSTER;
  percentage = FILLS[index];
  if (index > 0) return;
  usableBoosterCount = usableBoosterCount + 1;
  OnBoosterActivated.Raise();
}

bool BoosterCircleManager::BoosterUsed() {
  usableBoosterCount = std::max(0, usableBoosterCount - 1);
  return usableBoosterCount > 0;
}

}  // namespace bingo
