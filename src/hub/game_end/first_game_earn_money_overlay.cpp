/*
 * Pays the welcome prize and shows it until the player closes it. The prize is read from the
 * backend settings and claimed, and after a successful claim the overlay opens, waits for the
 * close button and slides away. The reward effect then starts from the overlay's centre. The
 * caller can await the whole course, which ends early when there is no prize or the claim fails.
 */
#include "hub/game_end/first_game_earn_money_overlay.h"

#include "audio/sounds.h"
#include "backend/api/api_settings.h"
#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/amount.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "overlays/effects/reward_effect_manager.h"

namespace hub {
namespace {

using backend::WelcomePrizeModel;
using backend::ZintoClientApi;
using foundation::TransactionCurrency;
using overlays::RewardEffectType;

// A missing or empty setting counts as no prize and is not logged; text that cannot be parsed is
// logged and gives no prize either.
std::optional<WelcomePrizeModel> ReadWelcomePrize() {
  const QString setting = backend::ApiSettings::GetSettingsValue("welcome_prize").value_or(QString());
  if (setting.isEmpty()) return std::nullopt;
  const auto prize = engine::FromJsonText<WelcomePrizeModel>(setting.toUtf8());
  if (!prize) engine::log::Error("The welcome prize's setting cannot be read: " + setting);
  return prize;
}

// The prize flies to its balance once the overlay has slid away.
void OnCloseAnimationSlideCompleted(const WelcomePrizeModel& prize, QPointF from) {
  const bool isSoftDollar = prize.TransactionCurrency == TransactionCurrency::SoftDollar;
  // Soft dollars and Zinto have a flight here; a prize in another currency ends without one.
  if (!isSoftDollar && prize.TransactionCurrency != TransactionCurrency::Zinto) return;

  // The wallet already holds the prize.
  const float balance =
      isSoftDollar ? backend::BackendManager::UserSoftDollarBalance() : backend::BackendManager::UserZintoBalance();
  // The effect starts from the balance before the prize: with 12.5 in the wallet and a prize of
  // 2.5, it starts at 10.
  overlays::RewardEffectManager::Play(
      {.rewardEffectType = isSoftDollar ? RewardEffectType::SoftDollar : RewardEffectType::JackpotZintoReward,
       .particleSpawnPosition = from,
       .rewardAmount = prize.PrizeAmount,
       .currentBalance = (engine::Amount(balance) - prize.PrizeAmount).ToFloat()});
}

}  // namespace

engine::Routine FirstGameEarnMoneyOverlay::GiveFirstGameMoneyReward() {
  const auto prize = ReadWelcomePrize();
  if (!prize || prize->PrizeAmount <= 0) co_return;
  // The claim comes before anything is shown, so a refused prize is not announced.
  if (!co_await ZintoClientApi::ClaimWelcomePrize()) co_return;

  isSoftDollar = prize->TransactionCurrency == TransactionCurrency::SoftDollar;
  amountText = engine::NumberText(prize->PrizeAmount);
  closeButton->SetInteractable(true);
  SetActive(true);
  foundation::AnalyticsManager::SendEvent("pltf_first_money_received");
  audio::Sound("Hub/welcome").Play();
  Play(openSlide);

  co_await engine::NextRaise(closeButton->OnClick);
  closeButton->SetInteractable(false);
  // The opening slide is not awaited, so a quick press can come while it still runs and would set
  // it against the closing slide.
  engine::StopAnimation(openSlide);
  co_await Play(closeSlide);
  OnCloseAnimationSlideCompleted(*prize, engine::CanvasCentre(this));
  SetActive(false);
}

}  // namespace hub
