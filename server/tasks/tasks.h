#pragma once

#include "server/core/router.h"

namespace server {

// The kinds of task that the server has a rule for. The numbers travel on the wire.
enum class TaskType {
  AnyTournament = 2,
  FirstTournamentPlay = 4,
  SignUpGoogle = 5,
  SignUpBinance = 6,
  EnterPayId = 7,
  FirstTrade = 8,
  OkxVerify = 9,
  ZiveDuvodAccountCreation = 16,
};

// Both bring tasks to their goal, ready to be claimed.
void CompleteTask(Context& context, PlayerId player, std::int64_t task_id);
void CompleteTasks(Context& context, PlayerId player, TaskType type);
// As if claimed long ago: complete and claimed, with nothing paid now.
void SetTaskClaimed(Context& context, PlayerId player, std::int64_t task_id);

void AddTasks(Router& router);

}  // namespace server
