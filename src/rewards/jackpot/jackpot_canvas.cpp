/*
 * Runs the jackpot window from opening to closing: it switches between the draw page and the tasks
 * page and carries out a draw. Tab presses, the opening choice and the end of a claim go through
 * PageActivation, which keeps music, spin sound and the two pages in step. The tickets property
 * copies the wallet's draw count and decides whether the machine may spin. Several steps switch
 * input off across a wait, so a path that leaves early has to switch it on again.
 */
#include "rewards/jackpot/jackpot_canvas.h"

#include "backend/api/zinto_client_api.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/platform_manager.h"
#include "rewards/common/currency.h"

namespace rewards {
namespace {

using OnBoarding = overlays::PlatformOnBoardingManager;
using backend::ZintoClientApi;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::OnBoardingType;
using foundation::PlayerPrefsManager;
using platform::PlatformManager;

}  // namespace

void JackpotCanvas::OnCreated() {
  closeButton->OnClick.Listen(this, &JackpotCanvas::DeactivateCanvas);
  jackpotPageButton->OnClick.Listen(this, &JackpotCanvas::JackpotPageButtonAction);
  tasksPageButton->OnClick.Listen(this, &JackpotCanvas::TasksPageButtonAction);
  jackpotLeaderboardPage->spinButton->OnClick.Listen(this, &JackpotCanvas::PlayJackpotButtonAction);
  brightEffectButton->OnClick.Listen(this, &JackpotCanvas::CloseBrightPage);
  tasksPage->OnPlayButtonClicked.Listen(this, &JackpotCanvas::DeactivateCanvas);
  tasksPage->OnClaimAnimationCompleted.Listen(this, &JackpotCanvas::OnClaimAnimationCompletedAction);
  ZintoClientApi::OnWalletUpdated.Listen(this, [this](const backend::GameWallet& wallet) {
    tickets = wallet.JackPotDrawAmount;
    // SpinRights makes the spin button visible, so it is skipped while the page is hidden;
    // otherwise the button would appear on the tasks tab.
    if (jackpotLeaderboardPage->IsActive()) jackpotLeaderboardPage->SpinRights();
  });
}

engine::Routine JackpotCanvas::ActivateCanvas() {
  audio::Sound("Rewards/jackpot_open").Play();
  confettisCanPop_ = true;
  tickets = Wallet().JackPotDrawAmount;
  SetActive(true);
  Play(opening);

  OnBoarding::CloseOnBoarding(false);
  const bool teachesTasks = OnBoarding::IsOnBoardingAvailable(OnBoardingType::JackpotTasks);
  PlatformManager::SetEventSystem(!teachesTasks);
  if (teachesTasks) OnBoarding::ActivateOnBoarding(OnBoardingType::JackpotTasks, tasksPageButton, 0.35f);
  // Once the draw lesson is done, the ticket count decides: 0 tickets open the tasks, 3 open the
  // draw. Before that, the tasks page comes first when the claim lesson is available and the tasks
  // lesson is not being given.
  const bool startsOnTasks = OnBoarding::IsOnBoardingDone(OnBoardingType::JackpotDraw)
                                 ? *tickets <= 0
                                 : !teachesTasks && OnBoarding::IsOnBoardingAvailable(OnBoardingType::JackpotTaskClaim);
  PageActivation(startsOnTasks ? JackpotPages::Tasks : JackpotPages::JackpotLeaderboard);

  // Holds the close button back for the first 0.6 seconds of the opening.
  closeButton->SetInteractable(false);
  co_await RealSeconds(0.6f);
  closeButton->SetInteractable(true);
}

engine::Task<> JackpotCanvas::DeactivateCanvas() {
  // The exchange marks the closing as begun and tells whether it already was, so a second call
  // during the closing clip returns without touching anything. The flag is cleared after the
  // window is hidden, which lets the next opening be closed again.
  if (std::exchange(isClosing_, true)) co_return;
  jackpotManager->StopJackpotBgMusic();
  SetSpinning(false);
  OnBoarding::CloseOnBoarding(false);
  PlatformManager::SetEventSystem(false);
  // The opening clip may still be running, and must not play against the closing one.
  engine::StopAnimation(opening);
  co_await Play(closing);
  jackpotLeaderboardPage->DeactivatePage();
  tasksPage->SetActive(false);
  SetActive(false);
  isClosing_ = false;
  PlatformManager::SetEventSystem(true);
}

void JackpotCanvas::PageActivation(JackpotPages page) {
  const bool isDraw = page == JackpotPages::JackpotLeaderboard;
  // Does nothing when the music is already playing, so a change of tab does not restart it.
  jackpotManager->PlayJackpotBgMusic();
  SetSpinning(isDraw);
  isDraw ? jackpotLeaderboardPage->ActivatePage() : jackpotLeaderboardPage->DeactivatePage();
  tasksPage->SetActive(!isDraw);
  // Once for each opening of the window.
  if (isDraw && std::exchange(confettisCanPop_, false)) {
    engine::StopAnimation(confetti);
    engine::DelayedCall(this, 0.1f, [this] { Play(confetti); });
  }
}

void JackpotCanvas::CloseBrightPage() {
  brightEffectButton->setOpacity(0);
  brightEffectButton->setVisible(false);
}

void JackpotCanvas::SetSpinning(bool isOn) {
  // Reads the tickets property, so that has to be set first, as ActivateCanvas does. With 0
  // tickets, a request to spin stops the sound instead.
  isSpinning = isOn && *tickets > 0;
  isSpinning ? jackpotManager->PlayJackpotDrawSFX() : jackpotManager->StopJackpotDrawSFX();
}

void JackpotCanvas::JackpotPageButtonAction() {
  if (jackpotLeaderboardPage->IsActive()) return;
  PageActivation(JackpotPages::JackpotLeaderboard);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformJackpotLotteryTabEventName);
}

void JackpotCanvas::TasksPageButtonAction() {
  if (tasksPage->IsActive() || !OnBoarding::IsOnBoardingClickAvailable(OnBoardingType::JackpotTasks)) return;
  PageActivation(JackpotPages::Tasks);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformJackpotTaskTabEventName);
}

engine::Task<> JackpotCanvas::PlayJackpotButtonAction() {
  OnBoarding::CloseOnBoarding(true);
  PlatformManager::SetEventSystem(false);
  // Read before the request, because the wallet can change while the draw is awaited. A dollar
  // prize's effect takes it as the balance to start from.
  const float moneyBefore = Wallet().SoftDollar;
  isRequesting = true;
  const auto result = co_await ZintoClientApi::DrawJackpotBall();
  isRequesting = false;
  // An answer without a ball is a failed draw.
  if (!result || !result->Data || !result->Data->SelectedBall) co_return PlatformManager::SetEventSystem(true);

  const backend::JackpotBall ball = *result->Data->SelectedBall;
  audio::Sound("Rewards/jackpot_draw").Play();
  PlayerPrefsManager::SetPlayedJackpotCount(PlayerPrefsManager::PlayedJackpotCount() + 1);
  SetSpinning(false);
  if (ball.RewardType == TransactionCurrency::SoftDollar) jackpotLeaderboardPage->SendWin(ball.Reward);
  // Not awaited, so the prize is shown without waiting for the wallet.
  ZintoClientApi::GetUserWallet();
  ReportDraw(ball.RewardType, ball.Reward);
  co_await jackpotAnimation->GiveBall(ball, moneyBefore);
  // Spinning resumes if the draw page is still active and a ticket is left.
  SetSpinning(jackpotLeaderboardPage->IsActive());
}

engine::Routine JackpotCanvas::OnClaimAnimationCompletedAction() {
  // Input stays off when the draw lesson follows: PageActivation leads to CheckDrawOnBoarding,
  // which starts the lesson or switches input on. The activity check keeps a closed window from
  // starting it.
  const bool teachesDraw = IsActive() && OnBoarding::IsOnBoardingAvailable(OnBoardingType::JackpotDraw);
  PlatformManager::SetEventSystem(!teachesDraw);
  if (!teachesDraw) co_return;
  OnBoarding::CloseOnBoarding(false);
  co_await RealSeconds(0.25f);
  PageActivation(JackpotPages::JackpotLeaderboard);
}

}  // namespace rewards
