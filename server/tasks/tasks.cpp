/*
 * Follows each player's progress through the seeded tasks and pays for the finished ones. Progress
 * goes through Advance, which has Begin create the status row at the first step and stops at the
 * goal. Begin also settles the reward, so the amount that Statuses shows is the one that PayReward
 * uses. Claim checks goal, dependency and claimed flag before it pays. Rows of repeating jackpot
 * tasks carry an expiry, and the time_passed hook deletes them so that the task can start over.
 */
#include "server/tasks/tasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "server/accounts/players.h"
#include "server/rewards/draws.h"
#include "server/tasks/live_events.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

// A row exists only once there is progress: the client takes any row as a sign that the task has begun.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS task_statuses (
    player INTEGER NOT NULL, task INTEGER NOT NULL, reward INTEGER NOT NULL, wheel_prize INTEGER NOT NULL,
    expires INTEGER, progress INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, task)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS task_statuses_by_expiry ON task_statuses (expires);
)";

// A row of the seed, which leaves out what is usual.
Json WithDefaults(const Json& row) {
  Json task = {{"prize_wheel_placement_id", nullptr},
               {"task_game", 0},
               {"task_url", nullptr},
               {"is_active", true},
               {"completion_count", 1},
               {"campaign_id", nullptr},
               {"dependent_task_id", nullptr},
               {"is_reward_percentage", false},
               {"is_completable", true},
               {"is_hide_until_dependent_claimable", false}};
  // The row's own values replace the defaults. Keys without a default, such as live_event_id, must
  // be in the seed, because at() throws on a missing one.
  task.update(row);
  return task;
}

Json TaskById(Context& context, std::int64_t id) {
  const Json* row = FindBy(context.seeds["tasks"], "id", id);
  Require(row != nullptr, Error::NotFound);
  return WithDefaults(*row);
}

std::vector<Json> ActiveTasks(Context& context, TaskType type) {
  std::vector<Json> tasks;
  for (const Json& row : context.seeds["tasks"]) {
    // Tests the raw row, so a missing is_active has to count as true here as well. Inactive tasks
    // are skipped here, but TaskById still finds them.
    if (row.at("task_type").get<TaskType>() == type && row.value("is_active", true)) tasks.push_back(WithDefaults(row));
  }
  return tasks;
}

int IdOf(const Json& task) { return task.at("id").get<int>(); }
int GoalOf(const Json& task) { return task.at("completion_count").get<int>(); }
TaskType TypeOf(const Json& task) { return task.at("task_type").get<TaskType>(); }
Currency CurrencyOf(const Json& task) { return task.at("reward_currency").get<Currency>(); }

WheelPlacement PlacementOf(const Json& task) {
  const Json& placement = task.at("prize_wheel_placement_id");
  return placement.is_null() ? WheelPlacement::MicroTask : placement.get<WheelPlacement>();
}

std::optional<Row> StatusOf(Context& context, PlayerId player, int task_id) {
  return context.db.FirstRow("SELECT * FROM task_statuses WHERE player = ? AND task = ?", {player, task_id});
}

// The client shows the reward from a status that it read before the claim, so even a wheel's prize is settled now.
void Begin(Context& context, PlayerId player, const Json& task) {
  auto reward = task.at("completion_reward").get<Decimal>();
  int wheel_prize = 0;
  if (CurrencyOf(task) == Currency::PrizeWheel) {
    // The prize's id is kept along with its amount, so that the spin granted at the claim lands on
    // what the status has shown.
    const Json prize = DrawWheelPrize(context, PlacementOf(task));
    reward = prize.at("reward_amount").get<Decimal>();
    wheel_prize = IdOf(prize);
  } else if (task.at("is_reward_percentage").get<bool>()) {
    // An order value of 50 with a reward of 10 percent gives 5.
    reward = task.at("order_value").get<Decimal>() * reward / 100;
  }
  // Tasks of the jackpot event start over with its next period, except the first tournament, which
  // can happen just once. A null expiry fails the comparison in the time_passed hook, so those
  // rows stay.
  const bool repeats =
      task.at("live_event_id").get<LiveEvent>() == LiveEvent::Jackpot && TypeOf(task) != TaskType::FirstTournamentPlay;
  context.db.Run(
      "INSERT INTO task_statuses (player, task, reward, wheel_prize, expires) VALUES (?, ?, ?, ?, ?)",
      {player, IdOf(task), reward, wheel_prize, repeats ? SqlValue(JackpotEnd(context, player)) : SqlValue()});
}

// Returns whether these steps reached the goal.
bool Advance(Context& context, PlayerId player, const Json& task, int steps) {
  const std::optional<Row> status = StatusOf(context, player, IdOf(task));
  // The update below needs a row to work on. `status` was read before, so a new row counts as
  // progress 0.
  if (!status) Begin(context, player, task);
  const std::int64_t before = status ? (*status)["progress"].Int() : 0;
  // The cap lets callers pass the whole goal as steps to finish a task from any point.
  const std::int64_t after = std::min<std::int64_t>(before + steps, GoalOf(task));
  context.db.Run("UPDATE task_statuses SET progress = ? WHERE player = ? AND task = ?", {after, player, IdOf(task)});
  // With a goal of 3, the step from 2 to 3 returns true. A further step stays at 3 and returns
  // false, so a finished task is not reported as done again.
  return after > before && after == GoalOf(task);
}

// The client appends the user id, or for the first trade fills in the language. Some of its screens open the address
// as it stands, so it also says whom it was given to.
std::string PageUrl(Request& request, const Json& task) {
  // The base address is joined directly, so it must bring its own slash at the end. "{0}" is an
  // argument here and not part of the format, so it reaches the client unchanged.
  return fmt::format("{}partner?task={}&given_to={}&{}", request.base_url, IdOf(task), KitIdOf(request, request.player),
                     TypeOf(task) == TaskType::FirstTrade ? "lang={0}" : "user=");
}

// New and seasoned players get the same tasks; only the end of their jackpot period differs.
void RequireOnboardedFlag(Request& request) {
  Require(request.JsonField("isUserOnboarded").is_boolean(), Error::BadRequest);
}

Json AllTasks(Request& request) {
  RequireOnboardedFlag(request);
  Json tasks = Json::array();
  for (const Json& row : request.seeds["tasks"]) {
    Json task = WithDefaults(row);
    // erase() returns how many keys it removed, so this both tests for a page of the server's own
    // and keeps the mark out of the answer.
    if (task.erase("page") > 0) task["task_url"] = PageUrl(request, task);
    // Begin needs the order value for percentages; the client is not sent it.
    task.erase("order_value");
    tasks.push_back(task);
  }
  return tasks;
}

Json Statuses(Request& request) {
  const std::string user_id = KitIdOf(request, request.player);
  Json statuses = Json::array();
  for (const Row& row :
       request.db.Rows("SELECT * FROM task_statuses WHERE player = ? ORDER BY task", {request.player})) {
    statuses.push_back({{"task_id", row["task"].Int()},
                        {"user_id", user_id},
                        {"task_progress", row["progress"].Int()},
                        {"is_task_claimed", row["claimed"].Bool()},
                        {"claim_reward", row["reward"].Amount()}});
  }
  return statuses;
}

Json ReportProgress(Request& request) {
  RequireOnboardedFlag(request);
  const std::int64_t game = request.Int("taskGame");
  const auto type = static_cast<TaskType>(request.Int("taskType"));
  std::vector<Json> tasks = ActiveTasks(request, type);
  // The first tournament is also a tournament, so one report moves both kinds of task.
  if (type == TaskType::AnyTournament) {
    std::ranges::move(ActiveTasks(request, TaskType::FirstTournamentPlay), std::back_inserter(tasks));
  }
  bool any_done = false;
  for (const Json& task : tasks) {
    // The game is compared first, so tasks of other games do not advance. The loop goes on after a
    // finished task, because one report may count for several.
    if (task.at("task_game") == game && Advance(request, request.player, task, 1)) any_done = true;
  }
  return {{"is_any_task_done", any_done}};
}

bool IsUnlocked(Context& context, PlayerId player, const Json& task) {
  const Json& dependency = task.at("dependent_task_id");
  if (dependency.is_null()) return true;
  const std::optional<Row> status = StatusOf(context, player, dependency.get<int>());
  // The earlier task must be claimed; reaching its goal is not enough.
  return status && (*status)["claimed"].Bool();
}

void PayReward(Context& context, PlayerId player, const Json& task, const Row& status) {
  if (CurrencyOf(task) == Currency::PrizeWheel) {
    // Nothing is credited yet: the wallet gets the prize when the spin is used.
    GrantSpin(context, player, PlacementOf(task), status["wheel_prize"].Int());
    return;
  }
  Credit(context, player, CurrencyOf(task), status["reward"].Amount(), TransactionType::TaskReward);
  // The exchange's sign-up card spins the wheel on top of its reward.
  if (TypeOf(task) == TaskType::SignUpBinance) GrantSpin(context, player, WheelPlacement::MicroTask);
}

Json Claim(Request& request) {
  const PlayerId player = request.player;
  const Json task = TaskById(request, request.Int("taskId"));
  const std::optional<Row> status = StatusOf(request, player, IdOf(task));
  // The row is tested first, since the parts after it read from it. A task without progress, one
  // short of its goal and a locked one all get the same answer.
  Require(status && (*status)["progress"].Int() >= GoalOf(task) && IsUnlocked(request, player, task),
          Error::NotClaimable);
  Require(!(*status)["claimed"].Bool(), Error::AlreadyClaimed);
  // Must come before the loop below, where IsUnlocked reads the flag from the table. Otherwise a
  // task that depends on this one would stay locked.
  request.db.Run("UPDATE task_statuses SET claimed = 1 WHERE player = ? AND task = ?", {player, IdOf(task)});
  PayReward(request, player, task, *status);

  // Nothing ever reports the second exchange's verification, so it passes as soon as its turn comes.
  for (const Json& next : ActiveTasks(request, TaskType::OkxVerify)) {
    // Runs at any claim, not just that of the task before it. A task already at its goal is left
    // as it is.
    if (IsUnlocked(request, player, next)) Advance(request, player, next, GoalOf(next));
  }
  return WalletOf(request, player);
}

}  // namespace

void CompleteTask(Context& context, PlayerId player, std::int64_t task_id) {
  const Json task = TaskById(context, task_id);
  // Brings the task to its goal without looking at its dependency, and leaves the reward to be
  // claimed. An unknown id is refused by TaskById.
  Advance(context, player, task, GoalOf(task));
}

void SetTaskClaimed(Context& context, PlayerId player, std::int64_t task_id) {
  // Comes first so that there is a row to mark. Setting the flag directly skips PayReward, so
  // nothing is paid.
  CompleteTask(context, player, task_id);
  context.db.Run("UPDATE task_statuses SET claimed = 1 WHERE player = ? AND task = ?", {player, task_id});
}

void CompleteTasks(Context& context, PlayerId player, TaskType type) {
  for (const Json& task : ActiveTasks(context, type)) Advance(context, player, task, GoalOf(task));
}

void AddTasks(Router& router) {
  router.Schema(SCHEMA);
  // Deletes a row at the very moment of its end, when JackpotEnd already gives the next period.
  // The next step then begins the task anew, with a new reward. Finished rows that were not
  // claimed go too.
  router.hooks.time_passed.Listen(
      [](Context& context) { context.db.Run("DELETE FROM task_statuses WHERE expires <= ?", {context.now}); });
  router.hooks.google_linked.Listen(
      [](Context& context, PlayerId player) { CompleteTasks(context, player, TaskType::SignUpGoogle); });

  router.Api("POST api/v1/task/all/", AllTasks);
  router.Api("GET api/v1/task/status/", Statuses);
  router.Api("PUT api/v1/task/status/", ReportProgress);
  router.Api("PUT api/v1/task/claim/", Claim);
}

}  // namespace server
