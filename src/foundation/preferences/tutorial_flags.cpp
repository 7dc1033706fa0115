/*
 * Keeps three done marks for each of six games in the preferences and counts them. A table gives
 * each game its key names, KeyOf turns a tutorial and a game into one key, and the small helpers
 * test, set, delete or count through it. The public methods pick the tutorial and pass the game
 * on, and two of the setters do more than that. No result is held in memory here, so each answer
 * comes from the preferences.
 */
#include <algorithm>

#include "engine/io/preferences.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/encodings.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

namespace preferences = engine::preferences;

enum class Tutorial { Game, GameAndOneBooster, TwoBoosters };

// gameKey is a whole key, while boosterPrefix is only the start of two others.
struct TutorialKeys {
  GameName game;
  const char* gameKey;
  const char* boosterPrefix;
};

// The plain keys follow no single pattern and tullik goes by Trivia, so the names are spelled out.
// Changing a string here makes the marks stored under the old key read as not done.
constexpr TutorialKeys KEYS[] = {
    {GameName::lexova, "WordSearchPlayedBefore", "Lexova"}, {GameName::seruna, "IsSerunaPlayedBefore", "Seruna"},
    {GameName::tullik, "IsTriviaPlayedBefore", "Trivia"},   {GameName::bolvo, "IsBolvoPlayedBefore", "Bolvo"},
    {GameName::k2048, "IsK2048PlayedBefore", "K2048"},      {GameName::bingo, "IsBingoPlayedBefore", "Bingo"},
};

// A game outside the table has no key: it reads as not done, and setting or resetting it does
// nothing. For tullik, GameAndOneBooster gives TriviaGameAndOneBoosterTutorialPlayedBefore.
std::optional<QString> KeyOf(Tutorial tutorial, GameName game) {
  const auto* keys = std::ranges::find(KEYS, game, &TutorialKeys::game);
  if (keys == std::end(KEYS)) return std::nullopt;
  if (tutorial == Tutorial::Game) return keys->gameKey;
  return QString(keys->boosterPrefix) + (tutorial == Tutorial::TwoBoosters ? "TwoBoosterTutorialPlayedBefore"
                                                                           : "GameAndOneBoosterTutorialPlayedBefore");
}

bool IsDone(Tutorial tutorial, GameName game) {
  const auto key = KeyOf(tutorial, game);
  return key && preferences::Has(*key);
}

void SetDone(Tutorial tutorial, GameName game) {
  const auto key = KeyOf(tutorial, game);
  if (!key) return;
  // The marks of seruna are written as a plain integer, the others through encodings. IsDone looks
  // only for the key, so both forms count alike.
  if (game == GameName::seruna) {
    preferences::SetInt(*key, 1);
  } else {
    encodings::SetFlag(*key);
  }
}

void Reset(Tutorial tutorial, GameName game) {
  if (const auto key = KeyOf(tutorial, game)) preferences::Delete(*key);
}

// Counted afresh from the table, so the result runs from 0 to 6 and a reset lowers it.
int DoneCount(Tutorial tutorial) {
  return static_cast<int>(
      std::ranges::count_if(KEYS, [tutorial](const TutorialKeys& keys) { return IsDone(tutorial, keys.game); }));
}

}  // namespace

bool PlayerPrefsManager::IsGameTutorialDone(GameName game) { return IsDone(Tutorial::Game, game); }
void PlayerPrefsManager::SetGameTutorialDone(GameName game) { SetDone(Tutorial::Game, game); }
void PlayerPrefsManager::ResetGameTutorial(GameName game) { Reset(Tutorial::Game, game); }
int PlayerPrefsManager::ReturnTotalCompletedGameTutorialCount() { return DoneCount(Tutorial::Game); }

bool PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName game) {
  return IsDone(Tutorial::GameAndOneBooster, game);
}

void PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName game, bool sendGameTutorialEvent) {
  SetDone(Tutorial::GameAndOneBooster, game);
  // The mark is stored first, so the count sent includes this game: with two others done, it sends
  // 3.
  if (sendGameTutorialEvent)
    AnalyticsManager::SendGameTutorialCompletedEvent(DoneCount(Tutorial::GameAndOneBooster), game);
  // This depends on the games played and not on sendGameTutorialEvent, so the event can go out
  // even when that is false.
  if (PlayedTotalGameCount() <= 1) {
    AnalyticsManager::SendEvent(AnalyticsUtility::ReturnFirstGameTutorialEventName(false),
                                {{"game_type", engine::NameOf(game)}});
  }
}

void PlayerPrefsManager::ResetGameTutorialAndOneBoosterTutorial(GameName game) {
  Reset(Tutorial::GameAndOneBooster, game);
}
int PlayerPrefsManager::ReturnTotalCompletedGameTutorialAndOneBoosterTutorialCount() {
  return DoneCount(Tutorial::GameAndOneBooster);
}

bool PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName game) { return IsDone(Tutorial::TwoBoosters, game); }

// The one-booster mark stays as it was, so that tutorial's count does not rise.
void PlayerPrefsManager::SetGameTwoBoosterTutorialDone(GameName game) {
  SetDone(Tutorial::TwoBoosters, game);
  SetGameTutorialDone(game);
}

void PlayerPrefsManager::ResetGameTwoBoosterTutorial(GameName game) { Reset(Tutorial::TwoBoosters, game); }
int PlayerPrefsManager::ReturnTotalCompletedGameTwoBoosterTutorialCount() { return DoneCount(Tutorial::TwoBoosters); }

}  // namespace foundation
