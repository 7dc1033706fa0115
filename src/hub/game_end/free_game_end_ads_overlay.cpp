/*
 * Offers the doubling for a positive amount: the button is armed at scale 0, and grows in 0.4 s
 * after the entrance starts.
 */
#include "hub/game_end/free_game_end_ads_overlay.h"

namespace hub {

engine::Routine FreeGameEndAdsOverlay::ActivateOverlay(int amount) {
  if (amount <= 0) co_return;

  earnedZintoAmount = amount;
  SetActive(true);
  freeGameEndDoubleZintoButton->ActivateButton(amount);
  Play(entrance);
  co_await Seconds(0.4f);
  co_await freeGameEndDoubleZintoButton->AnimateButton();
}

}  // namespace hub
