/*
 * Tracks which booster lessons are done and works out from that which boosters are locked and
 * which lesson is due. BoosterLessons copies the stored flags when built and answers from the
 * copies, while SetDone updates both copy and store; IsFirstPlay reads the store at each call.
 */
#include "games/trivia/flow/tutorial.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace trivia::tutorial {
namespace {

using foundation::BoosterTier;
using foundation::PlayerPrefsManager;

constexpr auto GAME = foundation::GameName::tullik;

}  // namespace

void Report(Step step) { foundation::AnalyticsManager::SendGameTutorialStepEvent(static_cast<int>(step)); }

bool IsFirstPlay() { return !PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GAME); }

BoosterLessons::BoosterLessons()
    : isFirstDone_(!IsFirstPlay()),
      isSecondDone_(PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GAME)),
      isThirdDone_(PlayerPrefsManager::IsGameTutorialDone(GAME)) {}

bool BoosterLessons::IsDone(BoosterTier tier) const {
  return tier == BoosterTier::Tier1Booster   ? isFirstDone_
         : tier == BoosterTier::Tier2Booster ? isSecondDone_
                                             : isThirdDone_;
}

void BoosterLessons::SetDone(BoosterTier tier) {
  switch (tier) {
    case BoosterTier::Tier1Booster:
      isFirstDone_ = true;
      return PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GAME);
    case BoosterTier::Tier2Booster:
      isSecondDone_ = true;
      return PlayerPrefsManager::SetGameTwoBoosterTutorialDone(GAME);
    case BoosterTier::Tier3Booster:
      isThirdDone_ = true;
      return PlayerPrefsManager::SetGameTutorialDone(GAME);
  }
}

bool BoosterLessons::IsLocked(BoosterTier tier) const {
  // Counts the lessons done in a row from the first. With the first and third done but not the
  // second it gives 1, so a later flag opens nothing by itself.
  const int open = !isFirstDone_ ? 0 : !isSecondDone_ ? 1 : !isThirdDone_ ? 2 : 3;
  return static_cast<int>(tier) > open;
}

// Gives the earliest lesson not yet done, or nothing if its question has not come. A new player
// gets the first at question 3; the second needs question 1, so it waits for another game, and the
// third can follow there from question 2.
std::optional<BoosterTier> BoosterLessons::DueAt(int question) const {
  if (!isFirstDone_) return question >= 3 ? std::optional(BoosterTier::Tier1Booster) : std::nullopt;
  if (!isSecondDone_) return question <= 1 ? std::optional(BoosterTier::Tier2Booster) : std::nullopt;
  return !isThirdDone_ && question >= 2 ? std::optional(BoosterTier::Tier3Booster) : std::nullopt;
}

}  // namespace trivia::tutorial
