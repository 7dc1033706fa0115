/*
 * Shows a popup that scales in and closes through either of two buttons, and a countdown whose
 * deadline is kept in the player preferences. Only the go button runs the callback handed to
 * ActivateCanvas(). The timer stores a deadline when it finds none, then refreshes its text on
 * each countdown event and switches itself off at zero.
 */
#include "wallet/reminder/binance_reminder_canvas.h"

#include "engine/tween/tweens.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/time/safe_date_time.h"
#include "platform/platform_manager.h"
#include "wallet/page/payout_rules.h"

namespace wallet {

using foundation::PlayerPrefsManager;
using foundation::SafeDateTime;

namespace {

constexpr int OFFER_DAYS = 2;

}  // namespace

void BinanceReminderCanvas::ActivateCanvas(engine::Callback<> openBinance) {
  openBinance_ = std::move(openBinance);
  // A second call while the popup is showing replaces the callback but does not restart the
  // animation.
  if (IsActive()) return;
  SetActive(true);
  PopIn();
}

engine::Routine BinanceReminderCanvas::PopIn() {
  container->setScale(defaultScale);
  co_await engine::tween::Scale(container, 1, scaleUpTime).Ease(QEasingCurve::OutBack);
  // The buttons are wired after the scaling has ended, so a tap during the pop-in does nothing.
  ListenWhileActive(goButton->OnClick, this, [this] { DeactivateCanvas(true); });
  ListenWhileActive(closeButton->OnClick, this, [this] { DeactivateCanvas(false); });
}

void BinanceReminderCanvas::DeactivateCanvas(bool openBinance) {
  SetActive(false);
  if (openBinance) openBinance_();
}

void BinanceOfferTimer::OnEnabled() {
  ListenWhileActive(platform::PlatformManager::OnCountDown, this, &BinanceOfferTimer::UpdateTime);
  CheckTimer();
}

void BinanceOfferTimer::CheckTimer() {
  // A deadline that has passed still counts as stored, so showing the timer again does not start
  // the offer over.
  if (!PlayerPrefsManager::GetBinanceCampaignRemainderTime())
    PlayerPrefsManager::SaveBinanceCampaignRemainderTime(SafeDateTime::UtcNow().addDays(OFFER_DAYS));
  UpdateTime();
}

void BinanceOfferTimer::UpdateTime() {
  const auto deadline = PlayerPrefsManager::GetBinanceCampaignRemainderTime();
  const qint64 millisecondsLeft = deadline ? SafeDateTime::UtcNow().msecsTo(*deadline) : 0;
  timeText = OfferTimeText(millisecondsLeft / 1000);
  if (millisecondsLeft <= 0) CloseTimer();
}

}  // namespace wallet
