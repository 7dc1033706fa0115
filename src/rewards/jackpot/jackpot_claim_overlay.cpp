/*
 * Shows the tickets of a claimed task and, if asked, waits for the player to double them or go on.
 * ActivateOverlay is suspended on doubleTicketPassed_, which OnDoubleTicketPassed raises with true
 * after an earned doubling and false for the continue button. The reward is kept in
 * completionReward_ so that Double can work from it.
 */
#include "rewards/jackpot/jackpot_claim_overlay.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"
#include "engine/text/number_text.h"
#include "platform/platform_manager.h"

namespace rewards {

using platform::PlatformManager;

void JackpotClaimOverlay::OnCreated() {
  doubleButton->OnClick.Listen(this, &JackpotClaimOverlay::Double);
  continueButton->OnClick.Listen(this, [this] { OnDoubleTicketPassed(false); });
}

void JackpotClaimOverlay::PrepareForAds() {
  ads::AdsManager::IsRewardedTypeAvailable(ads::RewardedType::JackpotTicketDouble);
}

engine::Task<> JackpotClaimOverlay::ActivateOverlay(float completionReward, bool offersDoubling) {
  completionReward_ = completionReward;
  ticketAmount = engine::NumberText(completionReward, engine::Culture::Invariant);
  showsOffer = false;
  SetActive(true);
  PlatformManager::SetEventSystem(false);
  co_await Play(scaleUp);
  // The celebration starts as the win text starts to grow.
  Play(winScaleUp);
  Play(confetti);

  // Input comes back on just for the offer. Without one it is still off when this method ends.
  if (offersDoubling) {
    PlatformManager::SetEventSystem(true);
    CheckButtonCondition();
    doubleButton->SetInteractable(true);
    continueButton->SetInteractable(true);
    showsOffer = true;
    // True means doubled, and the extra second leaves the new amount on view before the overlay
    // shrinks.
    if (co_await engine::NextRaise(doubleTicketPassed_)) co_await RealSeconds(1);
    showsOffer = false;
  } else {
    co_await RealSeconds(1.5f);
  }
  // A quick answer may come while the text still grows.
  engine::StopAnimation(winScaleUp);
  co_await Play(scaleDown);
  SetActive(false);
}

engine::Task<> JackpotClaimOverlay::Double() {
  // Whole tickets are added: a reward of 3 adds 3 and shows 6, while 2.5 would add 2 and show 4.5.
  const int tickets = engine::TruncateToInt(completionReward_);
  doubleButton->SetInteractable(false);
  continueButton->SetInteractable(false);
  const ads::AdOutcome outcome = co_await WatchOrSkip(ads::RewardedType::JackpotTicketDouble);
  // Without an earned doubling the event is not raised, so the overlay keeps waiting. The continue
  // button must come back, or the player could not leave; the double button stays off.
  if (!IsEarned(outcome)) co_return continueButton->SetInteractable(true);

  if (outcome == ads::AdOutcome::Watched) PlatformManager::SetEventSystem(true);
  backend::ZintoClientApi::UpdateJackpotTicket({tickets, foundation::TransactionType::Use});
  ticketAmount = engine::NumberText(completionReward_ + static_cast<float>(tickets), engine::Culture::Invariant);
  Play(confetti);
  OnDoubleTicketPassed(true);
}

void JackpotClaimOverlay::OnDoubleTicketPassed(bool isDoubled) {
  doubleButton->SetInteractable(false);
  continueButton->SetInteractable(false);
  doubleTicketPassed_.Raise(isDoubled);
}

}  // namespace rewards
