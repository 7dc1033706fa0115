/*
 * Runs the gift calendar from loading to bonus. Initialize fetches the table and the status into a
 * store shared for the run, and DrawTiles gives the tiles their rows once both are there. A claim
 * goes from the button to the tile, whose events bring it back here for analytics, confetti, and
 * then the ad bonus or the wheel. Two flags guard the canvas: isAllowedToOpen_ waits for the data,
 * and isAllowedToEnable_ is a lock held during animations and claims.
 */
#include "rewards/daily/daily_rewards_manager.h"

#include "audio/sounds.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/earnings_history_provider.h"
#include "engine/core/per_run.h"
#include "engine/scene/items.h"
#include "engine/time/clock.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/time/safe_date_time.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "rewards/wheel/prize_wheel.h"

namespace rewards {
namespace {

using backend::ZintoClientApi;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::PlatformState;
using platform::PlatformManager;

// How long a request to open by itself waits for the calendar.
constexpr double PATIENCE_SECONDS = 2;

// Lives apart from the manager, because loading may begin before one exists.
struct Calendar {
  QObject listener;
  std::vector<backend::DailyReward> table;
  // Holds a value only when the table has been loaded too, so it serves as the sign that the tiles
  // can be drawn.
  std::optional<backend::DailyRewardStatusResponse> status;
  engine::Event<> OnLoaded;
};

Calendar& Loaded() { return engine::PerRun<Calendar>(); }

// Games in play, the end of a duel and None give an empty name.
QString PageName(PlatformState state) {
  using enum PlatformState;
  const bool isUnnamed = state == None || state == FreeGamePlaying || state == TournamentGamePlaying ||
                         state == DuelGamePlaying || state == DuelGameEnd;
  return isUnnamed ? QString() : engine::NameOf(state);
}

}  // namespace

void DailyRewardsManager::OnCreated() {
  tiles_ = engine::FindBelow<DailyRewardElement>(this);
  for (DailyRewardElement* tile : tiles_) {
    tile->OnDayClaimStart.Listen(this, [this, tile] { OnDayClaimStart(*tile); });
    tile->OnDayClaimEnd.Listen(this, [this, tile](bool isAccepted) {
      if (isAccepted) {
        OnDailyRewardClaimedAnimationDone(tile->dayIndex);
      } else {
        OnDayClaimRefused();
      }
    });
  }
  claimButton->OnClick.Listen(this, &DailyRewardsManager::Claim);
  closeButton->OnClick.Listen(this, [this] { EnableCanvas(false); });
  prizeWheelButton->OnClick.Listen(this, &DailyRewardsManager::SpinWheel);
  dailyRewardAdController->OnRewardGiven.Listen(this, &DailyRewardsManager::ExplodeConfetties);
  Loaded().OnLoaded.Listen(this, &DailyRewardsManager::DrawTiles);
  // The data may have arrived before this manager was created, and then OnLoaded has already been
  // raised without it.
  if (Loaded().status) DrawTiles();
}

engine::Task<> DailyRewardsManager::Initialize() {
  Calendar& calendar = Loaded();
  // Looks the manager up at each request and holds no pointer to one, so a request without a
  // manager does nothing.
  OnDailyRewardActivateRequested.Replace(&calendar.listener, [] {
    if (DailyRewardsManager* manager = Instance()) manager->OpenByItself();
  });
  calendar.status.reset();
  const auto table = co_await ZintoClientApi::GetDailyRewardsData();
  // After a failure here or below, OnLoaded isn't raised and the status stays empty.
  if (!table || !table->Data) co_return;
  const auto status = co_await ZintoClientApi::GetDailyRewardStatus();
  if (!status || !status->Data || !status->Data->DaysClaimed) co_return;

  // Stored together after both answers, and before the event, since DrawTiles reads the two at
  // once.
  calendar.table = *table->Data;
  calendar.status = *status->Data;
  calendar.OnLoaded.Raise();
}

// Needs a loaded status, which it reads without a test; both callers make sure of that.
void DailyRewardsManager::DrawTiles() {
  const Calendar& calendar = Loaded();
  isAllowedToOpen_ = true;
  for (DailyRewardElement* tile : tiles_) {
    std::vector<backend::DailyReward> rows = calendar.table;
    // A day may have several rows, and a tile keeps all those that carry its index.
    std::erase_if(rows, [tile](const backend::DailyReward& row) { return row.DayIndex != tile->dayIndex; });
    tile->Initialize(GetDayStatus(*calendar.status, tile->dayIndex, foundation::SafeDateTime::UtcNow()),
                     std::move(rows));
  }
  // Called for its effect: the new statuses may have changed whether a day can be claimed.
  IsClaimableDayExist();
}

engine::Task<> DailyRewardsManager::OpenByItself() {
  const double deadline = engine::clock::Time() + PATIENCE_SECONDS;
  // Ends with the data or after the two seconds, whichever comes first. Without data no tile is
  // claimable, so the test below stops the opening.
  co_await Until([this, deadline] { return isAllowedToOpen_ || engine::clock::Time() >= deadline; });
  // The player may have moved on while the calendar was on its way.
  const bool isOnGamesPage = PlatformManager::CurrentPlatformState() == PlatformState::PlatformGames;
  if (!IsClaimableDayExist() || isShowedOnce_ || !isOnGamesPage) co_return;
  isForceOpened_ = true;
  EnableCanvas(true);
  isShowedOnce_ = true;
}

void DailyRewardsManager::EnableCanvas(bool isEnabled) {
  if (!isAllowedToOpen_ || !isAllowedToEnable_) return;
  // Taken here and given back when Open or Close has finished, so a second press during an
  // animation does nothing.
  isAllowedToEnable_ = false;
  isEnabled ? Open() : Close();
}

engine::Task<> DailyRewardsManager::Open() {
  audio::Sound("Rewards/daily_open").Play();
  PlatformManager::SetPlatformState(PlatformState::DailyReward);
  // The state was changed just above, so the last state is now the page the player came from. The
  // exchange also clears the forced mark for the next opening.
  const QString from = std::exchange(isForceOpened_, false) ? "forced" : PageName(PlatformManager::LastPlatformState());
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformDailyRewardShowEventName, {{"from_page", from}});
  dailyRewardAdController->ResetUi();
  // Kept for comparison after the animation: a claim that starts meanwhile turns the flag from
  // true to false, and the lock is then left to that claim.
  const bool hadClaimableDay = hasClaimableDay;
  SetActive(true);
  co_await Play(opening);
  // A claim that began meanwhile keeps the calendar open until it is over.
  if (hadClaimableDay == *hasClaimableDay) isAllowedToEnable_ = true;
}

engine::Task<> DailyRewardsManager::Close() {
  PlatformManager::SetPlatformState(PlatformState::PlatformGames);
  co_await Play(closing);
  // Reset after the animation, so that the bonus and the wheel button don't vanish while the
  // calendar is still closing, and don't show at the next opening.
  showsBonus = false;
  showsWheelButton = false;
  SetActive(false);
  isAllowedToEnable_ = true;
  platform::Navigator::Current().CheckGamesPageOnBoardings();
}

// The first claimable tile in the order found, or null if there is none.
DailyRewardElement* DailyRewardsManager::ClaimableTile() const {
  const auto found = std::ranges::find(tiles_, DayStatus::DayClaimable, &DailyRewardElement::Status);
  return found == tiles_.end() ? nullptr : *found;
}

// More than a question: it also refreshes the shown flag and tells listeners, so it has to run
// after each change of a tile's status.
bool DailyRewardsManager::IsClaimableDayExist() {
  hasClaimableDay = ClaimableTile() != nullptr;
  OnClaimableDayExist.Raise(hasClaimableDay);
  return hasClaimableDay;
}

void DailyRewardsManager::Claim() {
  if (DailyRewardElement* tile = ClaimableTile()) tile->ClaimReward();
}

void DailyRewardsManager::OnDayClaimStart(const DailyRewardElement& tile) {
  audio::Sound("Rewards/daily_claim").Play();
  // The tile already counts as claimed here, so the flag drops at the press and not at the
  // backend's answer.
  IsClaimableDayExist();
  // Holds the calendar open until the claim is refused, the bonus is on offer, or the wheel is
  // spun.
  isAllowedToEnable_ = false;

  // Kept beyond this call, since the bonus is worked out from it after the animation.
  claimed_ = AmountsOf(tile.Rewards());
  if (claimed_.softDollar > 0) backend::EarningsHistoryProvider::OnChangeSoftDollar.Raise();
  const auto status = Loaded().status.value_or(backend::DailyRewardStatusResponse{});
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformDailyRewardClaimClickEventName,
                              {{"reset_count", status.ResetCount},
                               {"streak_count", status.Streak},
                               {"claim_day", tile.dayIndex},
                               {"ad_completed", false},
                               {"claimed_softdollar", claimed_.softDollar},
                               {"claimed_zinto", claimed_.zinto},
                               {"claimed_skipads", claimed_.skipAds}});
  if (claimed_.zinto > 0) {
    AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::DailyRewards, claimed_.zinto);
  }
  if (claimed_.softDollar > 0) {
    AnalyticsUtility::SendSoftDollarReceivedEvent(foundation::SoftDollarReceiveType::DailyReward, claimed_.softDollar);
  }
}

void DailyRewardsManager::OnDayClaimRefused() {
  // The tile has gone back to claimable, so the claim button's flag comes back as well.
  IsClaimableDayExist();
  isAllowedToEnable_ = true;
}

engine::Task<> DailyRewardsManager::OnDailyRewardClaimedAnimationDone(int dayIndex) {
  ExplodeConfetties();
  // Day 7 leads to the wheel in place of the ad bonus. The lock stays on, so the close button has
  // no effect until SpinWheel releases it.
  if (dayIndex == WHEEL_DAY) {
    showsWheelButton = true;
    co_return;
  }
  co_await Seconds(0.4f);
  showsBonus = true;
  co_await Seconds(0.3f);
  // The offer starts 0.7 seconds after the confetti, 0.4 before the bonus area shows and 0.3
  // after, and only then can the calendar be closed.
  dailyRewardAdController->ActivateController(claimed_);
  isAllowedToEnable_ = true;
}

void DailyRewardsManager::SpinWheel() {
  showsWheelButton = false;
  // Releases the lock that the claim of day 7 left on.
  isAllowedToEnable_ = true;
  PrizeWheel::SpinPrizeWheel(backend::PrizeWheelPlacementId::DailyReward,
                             {this, &DailyRewardsManager::ExplodeConfetties});
}

}  // namespace rewards
