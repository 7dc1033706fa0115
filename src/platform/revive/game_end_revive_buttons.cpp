/*
 * Offers two ways to pay for a revive, which follow the same path through the canvas: ask whether
 * a click may count, claim the payment, wait for the result, then report it as used or failed. The
 * claim comes before the wait, so the other button is turned away meanwhile. The canvas can be
 * destroyed during a wait, so it is checked again afterwards.
 */
#include "platform/revive/game_end_revive_buttons.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/revive/game_end_revive_canvas.h"
#include "platform/session/created_game_options.h"

namespace platform {

void GameEndReviveZintoButton::OnEnabled() {
  ListenWhileActive(reviveWithZintoButton->OnClick, this, &GameEndReviveZintoButton::ReviveWithZintoButtonAction);
}

void GameEndReviveZintoButton::ActivateButton(GameEndReviveCanvas* canvas) {
  canvas_ = canvas;
  // Kept for the whole offer, so that the fee shown, compared with the balance, charged and
  // reported is the same even if the remote value changes meanwhile.
  gameReviveZintoFeeAmount_ = foundation::RemoteConfigManager::Records().gameReviveZintoFeeAmount;
  fee = engine::NumberText(gameReviveZintoFeeAmount_);
  // A balance that equals the fee is enough.
  reviveWithZintoButton->SetInteractable(gameReviveZintoFeeAmount_ <= backend::BackendManager::UserZintoBalance());
}

engine::Task<> GameEndReviveZintoButton::ReviveWithZintoButtonAction() {
  if (!canvas_ || !canvas_->IsReviveClickAvailable()) co_return;
  reviveWithZintoButton->SetInteractable(false);
  canvas_->OnReviveClicked();

  // The amount is a change of the balance, hence the minus: a fee of 50 is sent as -50, while the
  // analytics event below gets the positive 50.
  const auto paid = co_await backend::ZintoClientApi::UpdateZinto(
      {.Amount = -gameReviveZintoFeeAmount_, .TransactionType = foundation::TransactionType::None});
  if (!canvas_) co_return;
  if (!paid) {
    reviveWithZintoButton->SetInteractable(true);
    canvas_->OnReviveResultedFail();
    co_return;
  }

  canvas_->OnReviveUsed("zinto");
  foundation::AnalyticsUtility::SendZintoSpentEvent(
      foundation::ZintoSpentType::GameEndRevive, gameReviveZintoFeeAmount_, CreatedGameOptions::Current().PlayedGame());
}

void GameEndReviveRewardedButton::OnEnabled() {
  ListenWhileActive(adsButton->OnClick, this, &GameEndReviveRewardedButton::AdsButtonAction);
}

void GameEndReviveRewardedButton::ActivateButton(GameEndReviveCanvas* canvas) {
  canvas_ = canvas;
  CheckButtonCondition();
}

void GameEndReviveRewardedButton::PrepareForAds() {
  // Without a canvas the button is off. The ad type comes from the canvas's current row, which
  // therefore has to be set before ActivateButton is called.
  adsButton->SetInteractable(canvas_ && ads::AdsManager::IsRewardedTypeAvailable(canvas_->ReturnReviveRewardedType()));
}

engine::Task<> GameEndReviveRewardedButton::AdsButtonAction() {
  if (!canvas_ || !canvas_->IsReviveClickAvailable()) co_return;
  canvas_->OnReviveClicked();
  adsButton->SetInteractable(false);

  const ads::AdOutcome outcome = co_await WatchOrSkip(canvas_->ReturnReviveRewardedType());
  if (!canvas_) co_return;
  if (!ads::IsEarned(outcome)) {
    CheckButtonCondition();
    canvas_->OnReviveResultedFail();
    // Only while the offer is still in view and the check has left the button off; otherwise there
    // is nothing to wait for.
    if (IsActive() && !adsButton->IsInteractable()) OfferAgainWhenLoaded();
    co_return;
  }

  const bool isAds = outcome == ads::AdOutcome::Watched;
  // An earned outcome other than Watched leaves the flag alone. It is set before OnReviveUsed,
  // which answers the offer, so that whoever waits for the answer finds it in the record.
  if (isAds) CreatedGameOptions::Current().isCreatedGameRevivedWithRewarded = true;
  canvas_->OnReviveUsed(isAds ? "rewarded_ad" : "skip_ads");
}

// Right after an abandoned ad the next one is still loading.
engine::Routine GameEndReviveRewardedButton::OfferAgainWhenLoaded() {
  // Waits for a rewarded ad in general; the check afterwards settles whether the button may be
  // used.
  co_await Until(&ads::AdsManager::IsRewardedAvailable);
  CheckButtonCondition();
}

}  // namespace platform
