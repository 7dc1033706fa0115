/*
 * Describes live events, the tasks tied to them and the player's progress on both. Definitions and
 * progress arrive in separate lists that the caller joins: LiveEvent with LiveEventStatus by event
 * id, and GameTask with UserTaskStatus by task id. Updating progress and claiming a reward are
 * separate requests, and the claim is the one that answers with a wallet.
 */
#pragma once

#include "backend/api/models/wallet.h"

namespace backend {

// The numbers are explicit and skip 1, so they cannot serve as consecutive indexes, and the
// largest value is not the count less one.
NAMED_ENUM(LiveEventType, Jackpot = 0, ConditionalReward = 2, C2ATasks = 3, Campaigns = 4);

// After the two negative values the numbering restarts at 1, so AnyTournament is 2 and
// ZiveDuvodEarnAsAge is 19. Nothing is named 0, so a value-initialized TaskType equals none of
// these.
NAMED_ENUM(TaskType, GenericSingleTask = -2, GenericTask = -1, AnyFreeGame = 1, AnyTournament, FreeToPlay,
           FirstTournamentPlay, SignUpGoogle, SignUpBinance, EnterPayId, FirstTrade, OkxVerify, NordVPNSale,
           AtlasVPNPurchase, BeyondBodyPurchase, FotorPurchase, HomeStylerPurchase, UnlockAllGames,
           ZiveDuvodAccountCreation, TemuPurchase, CarrefourPurchase, ZiveDuvodEarnAsAge);

struct LiveEvent {
  LiveEventType Id{};
  bool IsActive = false;
  QDateTime StartsAt = engine::MinDate();
  QDateTime EndsAt = engine::MinDate();

  void Describe(auto& field) { field("id", Id)("is_active", IsActive)("starts_at", StartsAt)("ends_at", EndsAt); }
};

// The user's own period of an event.
struct LiveEventStatus {
  LiveEventType Id{};
  QDateTime EndsAt = engine::MinDate();

  // The event's id travels as live_event_id here but as id in LiveEvent.
  void Describe(auto& field) { field("live_event_id", Id)("ends_at", EndsAt); }
};

struct GameTask {
  int Id = 0;
  LiveEventType LiveEventId{};
  // A plain number, as the enum of this name is in the rewards models, which this header does not
  // include. There 0 is MicroTask, so the default also looks like a real placement.
  int PrizeWheelPlacementId = 0;
  QString TaskName{};
  foundation::GameName TaskGameName{};
  backend::TaskType TaskType{};
  int TaskOrder = 0;
  QString TaskUrl{};
  bool IsActive = false;
  int CompletionCount = 0;
  float CompletionReward = 0;
  TransactionCurrency RewardCurrency{};
  int CampaignId = 0;
  int DependentTaskId = 0;
  bool IsRewardPercentage = false;
  bool IsCompletable = false;
  bool IsHideUntilDependentClaimable = false;

  void Describe(auto& field) {
    field("id", Id)("live_event_id", LiveEventId)("prize_wheel_placement_id", PrizeWheelPlacementId);
    field("task_name", TaskName)("task_game", TaskGameName)("task_type", TaskType)("task_order", TaskOrder);
    field("task_url", TaskUrl)("is_active", IsActive)("completion_count", CompletionCount);
    field("completion_reward", CompletionReward)("reward_currency", RewardCurrency)("campaign_id", CampaignId);
    field("dependent_task_id", DependentTaskId)("is_reward_percentage", IsRewardPercentage);
    field("is_completable", IsCompletable)("is_hide_until_dependent_claimable", IsHideUntilDependentClaimable);
  }
};

// Holds the player's side of a task; name, order and reward settings stay in the GameTask whose Id
// equals TaskId.
struct UserTaskStatus {
  int TaskId = 0;
  QString UserId{};
  int TaskProgress = 0;
  bool IsTaskClaimed = false;
  float ClaimReward = 0;

  void Describe(auto& field) {
    field("task_id", TaskId)("user_id", UserId)("task_progress", TaskProgress);
    field("is_task_claimed", IsTaskClaimed)("claim_reward", ClaimReward);
  }
};

struct GetLiveEventsRequest {};
API_RESPONSE(GetLiveEventsResponse, std::vector<LiveEvent>, LiveEvents);

struct GetAllTasksRequest {
  bool IsUserOnboarded = false;
};
API_RESPONSE(GetAllTasksResponse, std::vector<GameTask>, GameTasks);

struct GetUserTaskStatusRequest {};
API_RESPONSE(GetUserTaskStatusResponse, std::vector<UserTaskStatus>, Data);

// Picks tasks by game and type rather than by id, so one update can concern several. The answer
// says only whether any is done; GetUserTaskStatus tells which.
struct UpdateUserTaskStatusRequest {
  foundation::GameName TaskGame{};
  backend::TaskType TaskType{};
  bool IsUserOnboarded = false;
};
struct UpdateUserTaskStatusResponseData {
  bool IsAnyTaskDone = false;

  void Describe(auto& field) { field("is_any_task_done", IsAnyTaskDone); }
};
API_RESPONSE(UpdateUserTaskStatusResponse, UpdateUserTaskStatusResponseData, Data);

struct ClaimTaskRequest {
  int TaskId = 0;
};
// Returns a whole wallet, not the amount that was added.
API_RESPONSE(ClaimTaskResponse, GameWallet, Data);

}  // namespace backend
