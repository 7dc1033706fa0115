/*
 * Drives the draw page: the spin button, the winners' list and an info page with the table of
 * balls. ActivatePage resets the info page, then requests winners, refreshes the ticket count and
 * checks the draw lesson. Winners and balls are fetched without holding up the page, and their
 * rows are replaced when an answer arrives. The balls are kept after one successful fetch, whereas
 * a money win makes the winners be fetched anew.
 */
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
constexpr float SPIN_FADE_SECONDS = 0.2f;

}  // namespace

void JackpotLeaderboardPage::OnCreated() {
  infoPageButton->OnClick.Listen(this, &JackpotLeaderboardPage::OpenInfoPage);
  closeInfoPageButton->OnClick.Listen(this, &JackpotLeaderboardPage::CloseInfoPage);
  // One row for each colour, named before the backend has said what they pay.
  std::vector<BallPrize> rows;
  for (int type = 0; type < BALL_COLOURS; ++type) rows.push_back({.ballType = type});
  balls_.Reset(std::move(rows));
}

void JackpotLeaderboardPage::ActivatePage() {
  // A fade left running would go on changing the opacity after it is set to 0 here.
  engine::tween::KillAll(infoPage);
  infoPage->setOpacity(0);
  infoPage->setVisible(false);
  SetActive(true);
  ActivateLeaderboard();
  SpinRights();
  CheckDrawOnBoarding();
}

void JackpotLeaderboardPage::DeactivatePage() {
  engine::tween::KillAll(infoPage);
  infoPage->setOpacity(0);
  infoPage->setVisible(false);
  // Hidden on its own as well as with the page; SpinRights shows it again.
  spinButton->setVisible(false);
  SetActive(false);
}

void JackpotLeaderboardPage::SpinRights() {
  const int tickets = Wallet().JackPotDrawAmount;
  spinButton->setVisible(true);
  spinRightsText = "x" + QString::number(tickets);
  spinButton->SetInteractable(tickets > 0);
  engine::tween::To(this, spinImageOpacity, 1, SPIN_FADE_SECONDS);
  // With 3 tickets the text is "x3" at full opacity; with none it is "x0" at half opacity and the
  // button is disabled.
  engine::tween::To(this, spinTextOpacity, tickets > 0 ? 1 : 0.5f, SPIN_FADE_SECONDS);
}

// Ends with input on, unless the draw has yet to be taught and there is a ticket to teach it with.
// In that case input goes off for half a second and the lesson takes over on the spin button.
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
  // Nothing in this class clears the flag, so rows fetched before the win are not reused.
  SetForceUpdateLeaderBoard(true);
}

void JackpotLeaderboardPage::ActivateLeaderboard() {
  isLoadingWinners = false;
  StartLeaderboardRequest();
}

// Once a money draw has forced it, every later showing fetches again. A failed fetch leaves the list empty and loading
// until the next showing.
engine::Task<> JackpotLeaderboardPage::StartLeaderboardRequest() {
  // Without a forced update, the first successful fetch serves all later showings.
  if (!forceUpdateLeaderBoard_ && hasWinners_) co_return;
  isLoadingWinners = true;
  winners_.Reset();
  const auto answer = co_await LeaderBoardManager::FetchLeaderBoard(LEADERBOARD_NAME, 1);
  if (answer) OnFetchLeaderboard(*answer);
}

void JackpotLeaderboardPage::OnFetchLeaderboard(const backend::GetLeaderboardResponse& answer) {
  std::vector<JackpotLeaderboardElement> rows;
  for (const backend::LeaderboardResponseRow& row : answer.Data)
    rows.push_back(ConfigureCell(static_cast<int>(rows.size()), row));
  winners_.Reset(std::move(rows));
  hasWinners_ = true;
  isLoadingWinners = false;
}

JackpotLeaderboardElement ConfigureCell(int index, const backend::LeaderboardResponseRow& row) {
  const float won = static_cast<float>(row.MaxScore) / SCORE_PER_DOLLAR;
  return {.rank = index + 1,
          .displayName = row.UserResponse.DisplayName,
          .rewardText = "$" + engine::NumberText(won, engine::Culture::Device)};
}

engine::Task<> JackpotLeaderboardPage::OpenInfoPage() {
  // Refused while a lesson does not allow the click.
  if (!OnBoarding::IsOnBoardingClickAvailable()) co_return;
  PlatformManager::SetEventSystem(false);
  engine::tween::To(this, spinImageOpacity, 0, SPIN_FADE_SECONDS);
  spinButton->setVisible(false);
  infoPage->setVisible(true);
  // Asks when there is no table yet and no request under way, so closing and reopening during a
  // slow fetch does not send a second one. It is not awaited, and the page fades in meanwhile.
  if (!jackpotBalls_ && !*isLoadingBalls) FetchBalls();
  co_await engine::tween::Fade(infoPage, 1, INFO_FADE_SECONDS);
  PlatformManager::SetEventSystem(true);
}

engine::Task<> JackpotLeaderboardPage::CloseInfoPage() {
  PlatformManager::SetEventSystem(false);
  co_await engine::tween::Fade(infoPage, 0, INFO_FADE_SECONDS);
  // Restores what opening took away: the button's visibility and its image opacity, with a fresh
  // ticket count.
  SpinRights();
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
    // The ball type is used as a row index, so a type outside the five rows is skipped. Rows
    // without a matching ball keep what they had.
    if (type < 0 || type >= balls_.Count()) continue;
    BallPrize prize = PrizeOf(ball);
    // A prize in another currency keeps the icon that its row had.
    if (!SetRewardIcon(ball.Reward, ball.RewardType)) {
      prize.currency = balls_.Rows()[type].currency;
      prize.grade = balls_.Rows()[type].grade;
    }
    balls_.Set(type, std::move(prize));
  }
}

}  // namespace rewards
