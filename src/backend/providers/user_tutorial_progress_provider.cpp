#include "backend/providers/user_tutorial_progress_provider.h"

#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace backend {
namespace {

engine::Task<> FetchSteps(RowCache<UserTutorialProgress>& cache) {
  const auto result = co_await ZintoClientApi::GetUserTutorialProgresses();
  if (result) cache.value = result->UserTutorialProgresses;
}

bool IsDoneIn(const Rows<UserTutorialProgress>& steps, TutorialStep step) {
  const auto row = FirstWith(steps, &UserTutorialProgress::TutorialStep, step);
  return row && row->IsTutorialDone;
}

}  // namespace

UserTutorialProgressProvider::UserTutorialProgressProvider(User* user)
    : UserProvider(user), steps_(&FetchSteps, Overlap::Wait) {}

engine::Task<Rows<UserTutorialProgress>> UserTutorialProgressProvider::GetUserTutorialProgresses(
    engine::Callback<const Rows<UserTutorialProgress>&> onResult) {
  return steps_.Read(std::move(onResult));
}

engine::Task<bool> UserTutorialProgressProvider::IsTutorialDone(TutorialStep step, engine::Callback<bool> onResult) {
  const bool isDone = IsDoneIn(co_await steps_.Read(), step);
  onResult(isDone);
  co_return isDone;
}

bool UserTutorialProgressProvider::IsTutorialDone(TutorialStep step) {
  if (!steps_.value) steps_.Read();
  return IsDoneIn(steps_.value, step);
}

engine::Task<bool> UserTutorialProgressProvider::IsAllTutorialDone() {
  const auto steps = co_await steps_.Read();
  co_return steps.has_value() && std::ranges::all_of(*steps, &UserTutorialProgress::IsTutorialDone);
}

engine::Task<bool> UserTutorialProgressProvider::DoneTutorial(TutorialStep step, engine::Callback<bool> onResult) {
  const bool isSaved{co_await ZintoClientApi::CreateUserTutorialProgresses({static_cast<int>(step)})};
  if (isSaved) DoneLocalTutorialStep(step);
  onResult(isSaved);
  co_return isSaved;
}

engine::Task<> UserTutorialProgressProvider::DoneLocalTutorialStep(TutorialStep step) {
  if (!co_await steps_.Read()) co_return;
  for (UserTutorialProgress& row : *steps_.value) {
    if (row.TutorialStep == step) row.IsTutorialDone = true;
  }
  OnTutorialProgressUpdated.Raise();
}

engine::Task<> UserTutorialProgressProvider::ResetLocalAllTutorialSteps() {
  if (!co_await steps_.Read()) co_return;
  for (UserTutorialProgress& row : *steps_.value) row.IsTutorialDone = false;
}

engine::Task<> UserTutorialProgressProvider::DebugTutorialStepsConditions() {
  if (!co_await steps_.Read()) co_return;
  for (const UserTutorialProgress& row : *steps_.value) {
    engine::log::Info(engine::Format("Tutorial Step: {0}, isDone: {1}", engine::NameOf(row.TutorialStep),
                                     QString(row.IsTutorialDone ? "True" : "False")));
  }
}

}  // namespace backend
