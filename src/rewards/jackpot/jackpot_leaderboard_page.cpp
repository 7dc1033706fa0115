#include "rewards/jackpot/jackpot_leaderboard_page.h"

#include "backend/api/zinto_client_api.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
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
constexpr int BALL_COLOURS = 5;
constexpr float INFO_FADE_SECONDS = 0.3f;

}  // namespace

void JackpotLeaderboardPage::OnCreated() {
  infoPageButton->OnClick.Listen(this, &JackpotLeaderboardPage::OpenInfoPage);
  closeInfoPageButton->OnClick.Listen(this, &JackpotLeaderboardPage::CloseInfoPage);
  // One row for each colour, named before the backend has said what they pay.
  std::vector<BallPrize> rows;
  for (int type = 0; type < BALL_COLOURS; ++type) rows.push_back({.ballType = type});
  balls_.Reset(std::move(rows));
}

void JackpotLeaderboardPage::OnEnabled() {
  engine::tween::KillAll(infoPage);
  infoPage->setOpacity(0);
  infoPage->setVisible(false);
  StartLeaderboardRequest();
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
  PlatformManager::SetEventSystem(true);
}

void JackpotLeaderboardPage::SendWin(float reward) {
  LeaderBoardManager::SendLeaderBoard(LEADERBOARD_NAME, engine::TruncateToInt(reward * SCORE_PER_DOLLAR),
                                      foundation::TournamentType::TotalScore);
  SetForceUpdateLeaderBoard(true);
}

void JackpotLeaderboardPage::StartLeaderboardRequest() {
  if (forceUpdateLeaderBoard_ || !hasWinners_) FetchWinners();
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
  PlatformManager::SetEventSystem(false);
  infoPage->setVisible(true);
  if (!jackpotBalls_ && !*isLoadingBalls) FetchBalls();
  co_await engine::tween::Fade(infoPage, 1, INFO_FADE_SECONDS);
  PlatformManager::SetEventSystem(true);
}

engine::Task<> JackpotLeaderboardPage::CloseInfoPage() {
  PlatformManager::SetEventSystem(false);
  co_await engine::tween::Fade(infoPage, 0, INFO_FADE_SECONDS);
  infoPage->setVisible(false);
  PlatformManager::SetEventSystem(true);
}

engine::Task<> JackpotLeaderboardPage::FetchBalls() {
  isLoadingBalls = true;
  const auto result = co_await backend::ZintoClientApi::GetJackpotBallData();
  isLoadingBalls = false;
  // A failed fetch leaves the table as it was, and the next opening asks again.
  if (!result || !result->JackpotBalls) co_return;
  jackpotBalls_ = result->JackpotBalls;
  BindBallsData();
}

void JackpotLeaderboardPage::BindBallsData() {
  for (const backend::JackpotBall& ball : *jackpotBalls_) {
    const int type = static_cast<int>(ball.BallType);
    if (type >= 0 && type < balls_.Count()) balls_.Set(type, PrizeOf(ball));
  }
}

}  // namespace rewards
