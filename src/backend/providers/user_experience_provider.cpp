#include "backend/providers/user_experience_provider.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/level_thresholds_provider.h"
#include "engine/text/number_text.h"

namespace backend {
namespace {

engine::Task<> FetchTotal(Cache<int>& cache) {
  const auto result = co_await ZintoClientApi::GetUserExperience();
  if (result && result->UserExperienceResponse) cache.value = result->UserExperienceResponse->TotalExperience;
}

int LevelOf(int total, const Rows<LevelThreshold>& thresholds) {
  const auto isReached = [total](const LevelThreshold& threshold) { return threshold.RequiredExperience <= total; };
  return thresholds ? static_cast<int>(std::ranges::count_if(*thresholds, isReached)) : 0;
}

}  // namespace

UserExperienceProvider::UserExperienceProvider(User* user) : UserProvider(user), total_(&FetchTotal, Overlap::Wait) {}

engine::Task<int> UserExperienceProvider::GetUserTotalExperience() {
  const auto total = co_await total_.Read();
  co_return total.value_or(UNKNOWN);
}

engine::Task<int> UserExperienceProvider::GetUserLevel() {
  const int total = co_await GetUserTotalExperience();
  co_return LevelOf(total, co_await LevelThresholdsProvider::GetLevelThresholds());
}

engine::Task<float> UserExperienceProvider::GetUserLevelProgress() {
  const int total = co_await GetUserTotalExperience();
  const auto thresholds = co_await LevelThresholdsProvider::GetLevelThresholds();
  const int level = LevelOf(total, thresholds);
  if (total == UNKNOWN || !thresholds || level >= std::ssize(*thresholds)) co_return 0;
  const int required = (*thresholds)[level].RequiredExperience;
  co_return required == 0 ? 0 : static_cast<float>(total) / static_cast<float>(required) * 100;
}

engine::Task<> UserExperienceProvider::UpdateUserExperienceProgress(std::vector<ExperienceActionType> actions) {
  // The answer is an increment, so its base must be known beforehand.
  const bool hasBase = (co_await total_.Read()).has_value();
  if (!Owner().IsSignedIn()) co_return;

  UpdateExperienceActionRequest request;
  for (const ExperienceActionType action : actions) request.ExperienceActionTypes << engine::NameOf(action);
  const auto result = co_await ZintoClientApi::UpdateUserExperience(request);
  if (!hasBase || !result || !result->UpdateExperienceResponse) co_return;
  const double gain = result->UpdateExperienceResponse->TotalUpdatedExperience;
  total_.value = engine::TruncateToInt(*total_.value + gain);
}

void UserExperienceProvider::OnGameOpened(foundation::GameType gameType) {
  using enum ExperienceActionType;
  using foundation::GameType;
  if (gameType == GameType::Free) UpdateUserExperienceProgress({REGULAR_GAME});
  if (gameType == GameType::Duel) UpdateUserExperienceProgress({DUEL_GAME});
  if (gameType == GameType::Tournament) UpdateUserExperienceProgress({TOURNAMENT_ENTRANCE});
}

}  // namespace backend
