#include "rewards/jackpot/jackpot_leaderboard_page.h"

#include "backend/api/zinto_client_api.h"
#include "engine/text/number_text.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/platform_manager.h"
#include "platform/tournaments/leader_board_manager.h"
#include "rewards/common/currency.h"

namespace rewards {
namespace {

using OnBoarding = overlays::PlatformOnBoardingManager;
using foundation::OnBoardingType;
using platform::LeaderBoardManager;
using platform::PlatformManager;

constexpr char LEADERBOARD_NAME[] = "jackpot";
constexpr float SCORE_PER_DOLLAR = 1000;

}  // namespace

void JackpotLeaderboardPage::OnCreated() {
  infoPageButton->OnClick.Listen(this, &JackpotLeaderboardPage::OpenInfoPage);
  closeInfoPageButton->OnClick.Listen(this, [this] { showsInfo = false; });
}

void JackpotLeaderboardPage::OnEnabled() {
  showsInfo = false;
  if (forceUpdateLeaderBoard_ || !hasWinners_) FetchWinners();
  CheckDrawOnBoarding();
}

engine::Routine JackpotLeaderboardPage::CheckDrawOnBoarding() {
  if (OnBoarding::IsOnBoardingDone(OnBoardingType::JackpotDraw)) {
    OnBoarding::CloseOnBoarding(true);
  } else if (Wallet().JackPotDrawAmount > 0) {
    PlatformManager::SetEventSystem(false);
    co_await RealSeconds(0.5f);
    co_return OnBoarding::ActivateOnBoarding(OnBoardingType::JackpotDraw, spinButton);
  }
  // A highlight that is opening turns input on by itself.
  if (!OnBoarding::IsOnBoardingActive()) PlatformManager::SetEventSystem(true);
}

void JackpotLeaderboardPage::SendWin(float reward) {
  LeaderBoardManager::SendLeaderBoard(LEADERBOARD_NAME, engine::TruncateToInt(reward * SCORE_PER_DOLLAR),
                                      foundation::TournamentType::TotalScore);
  forceUpdateLeaderBoard_ = true;
}

engine::Task<> JackpotLeaderboardPage::FetchWinners() {
  isLoadingWinners = true;
  winners_.Reset();
  const auto page = co_await LeaderBoardManager::FetchLeaderBoard(LEADERBOARD_NAME, 1);
  if (!page) co_return;

  std::vector<JackpotLeaderboardElement> rows;
  for (const backend::LeaderboardResponseRow& row : page->Data) {
    const float won = static_cast<float>(row.MaxScore) / SCORE_PER_DOLLAR;
    rows.push_back({row.UserResponse.DisplayName, "$" + engine::NumberText(won, engine::Culture::Device)});
  }
  winners_.Reset(std::move(rows));
  hasWinners_ = true;
  isLoadingWinners = false;
}

engine::Task<> JackpotLeaderboardPage::OpenInfoPage() {
  if (!OnBoarding::IsOnBoardingClickAvailable()) co_return;
  showsInfo = true;
  if (!jackpotBalls_) {
    isLoadingBalls = true;
    if (const auto result = co_await backend::ZintoClientApi::GetJackpotBallData())
      jackpotBalls_ = result->JackpotBalls;
    isLoadingBalls = false;
  }
  if (!jackpotBalls_) co_return;

  std::vector<BallPrize> prizes;
  for (const backend::JackpotBall& ball : *jackpotBalls_) {
    using enum backend::JackpotBallType;
    if (ball.BallType >= WhiteBall && ball.BallType <= PurpleBall) prizes.push_back(PrizeOf(ball));
  }
  balls_.Reset(std::move(prizes));
}

}  // namespace rewards
