/*
 * Builds a game's description from its module's JSON descriptor and answers whether it may be
 * opened, whether it is unlocked, and how long a round lasts. The constructor fills the members
 * once; later answers combine them with the remote configuration, the play counts and the current
 * session. Opening is checked in stages: the card needs a template name, AvailableToOpen needs the
 * template itself, and IsReadyToOpen lets a kind of game add its own condition.
 */
#include "platform/games/game.h"

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/scene/scene.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/duel_rules.h"
#include "platform/words/word_resource_manager.h"

namespace platform {

Game::Game(const QString& module) {
  const engine::Json descriptor = engine::JsonAsset(module + "/data/descriptor.json");
  // A missing key leaves the member at its default without a word, so optional entries can be left
  // out. One with the wrong type is logged as a fault, and loading goes on with the next key.
  const auto read = [&](const char* key, auto& member) {
    if (descriptor.contains(key) && !engine::ReadJson(descriptor[key], member))
      engine::log::Fault(QString("The descriptor of %1 has an ill-typed %2").arg(module, key));
  };
  const auto text = [&](const char* key) {
    QString value;
    read(key, value);
    return value;
  };
  // Paths in the descriptor are relative to the module. An empty one stays empty and does not
  // become the bare module folder, which matters to IsGameCardClickAvailable, as it tests the
  // template for emptiness.
  const auto inModule = [&](const char* key) { return text(key).isEmpty() ? QString() : module + '/' + text(key); };
  // The extension is for entries written without one: in a module "m", the card icon "art/card"
  // becomes the asset "m/art/card.qml".
  const auto url = [&](const char* key, const char* extension = "") {
    return text(key).isEmpty() ? QUrl() : engine::AssetUrl(inModule(key) + extension);
  };

  read("gameName", gameName);
  gameTemplate = inModule("gameTemplate");
  read("loadGameWithScene", loadGameWithScene);
  read("isGameScreenNeverSleep", isGameScreenNeverSleep);
  read("hasConditionalReward", hasConditionalReward);

  // These go into `authored_`, apart from the members set directly; within this class the
  // durations and score limits are then read through their Return methods.
  read("isLocked", authored_.locked);
  read("isClassicTournamentAvailable", authored_.haveClassics);
  read("isWeeklyTournamentAvailable", authored_.haveWeeklies);
  read("gameCardOrder", authored_.gameCardOrder);
  read("tournamentCardOrder", authored_.tournamentCardOrder);
  read("firstGameDuration", authored_.firstGameDuration);
  read("secondGameDuration", authored_.secondGameDuration);
  read("defaultGameDuration", authored_.defaultGameDuration);
  read("tournamentGameDuration", authored_.tournamentGameDuration);
  read("reviveExtraTime", authored_.reviveExtraTime);
  read("freeGameRewards", authored_.freeGameRewards);
  read("freeGameZintoRewardScoreLimits", authored_.fgZintoRewardScoreLimits);

  read("gameNameLocalizationKey", gameNameLocalizationKey);
  gameColor = QColor(text("gameColor"));
  gameCardIconObject = url("gameCardIconObject", ".qml");
  gameCardSound = inModule("gameCardSound");
  iconSprite = url("iconSprite");
  freeGameTitleSprite = url("freeGameTitleSprite");
  tournamentGameBoardSprite = url("tournamentGameBoardSprite");
  tournamentSprite = url("tournamentSprite");

  gameLoadingBgColor = QColor(text("gameLoadingBgColor"));
  gameLoadingMainSprite = url("gameLoadingMainSprite");
  read("gameLoadingInfoTextKey", gameLoadingInfoTextKey);
  read("bannerTextAnchorY", bannerTextAnchorY);
}

// Only lets one frame pass.
engine::Task<> Game::Initialize() { co_await engine::NextFrame(); }

engine::Task<bool> Game::AvailableToOpen(GameType gameType) {
  // Recorded before the checks, so the requested type stays set even when the game is then
  // refused.
  PlatformManager::SetRequestedGameType(gameType);
  // Asked before any fee is taken, so that nobody pays for a game that could never be built.
  if (!engine::HasTemplate(gameTemplate)) {
    engine::log::Fault("The template of " + engine::NameOf(gameName) + " is missing: " + gameTemplate);
    co_return false;
  }
  // Runs only once the template is known to exist, so an override of IsReadyToOpen need not test
  // for it.
  co_return co_await IsReadyToOpen();
}

engine::Task<bool> Game::IsReadyToOpen() { co_return true; }

// Tests only that a template is named; whether it exists is left to AvailableToOpen. The message
// speaks of a scene or a prefab according to loadGameWithScene.
bool Game::IsGameCardClickAvailable() const {
  if (!gameTemplate.isEmpty()) return true;
  engine::log::Error(
      engine::Format(loadGameWithScene ? "Please enter the game:{0} scene name!" : "Please place the game:{0} prefab!",
                     engine::NameOf(gameName)));
  return false;
}

QString Game::ReturnLocalizedGameName() const { return engine::terms::Text(gameNameLocalizationKey); }

bool Game::IsGameUnlocked() const {
  // Unlocking goes by gameIndex, which the constructor does not read from the descriptor, so it
  // has to be set before this or ReturnGameUnlockCount is asked.
  return foundation::RemoteConfigManager::Records().gameUnlockSettingsConfig.IsGameUnlocked(gameIndex);
}

int Game::ReturnGameUnlockCount() const {
  return foundation::RemoteConfigManager::Records().gameUnlockSettingsConfig.ReturnNeededGameUnlockCount(gameIndex);
}

// Each type has its own switch, and a type other than these two, such as FreeToPlay, is not
// available.
bool Game::IsTournamentAvailable(TournamentType type) const {
  return (type == TournamentType::HighScore && IsClassicTournamentAvailable()) ||
         (type == TournamentType::TotalScore && IsWeeklyTournamentAvailable());
}

float Game::ReturnGameDuration() const {
  const CreatedGameOptions& options = CreatedGameOptions::Current();
  // The type counts only while a game has been created; without one, the duration follows the play
  // count even if the type says Tournament.
  if (options.createdGame && options.createdGameType == GameType::Tournament) return ReturnTournamentGameDuration();

  // The game being played has been counted already.
  switch (foundation::PlayerPrefsManager::ReturnTotalPlayedGameCount(gameName)) {
    case 1:
      return ReturnFirstGameDuration();
    case 2:
      return ReturnSecondGameDuration();
    default:
      return ReturnDefaultGameDuration();
  }
}

int Game::ReturnRivalScore(int userScore, bool isUserWin) const {
  // Uses the same score limits that set the score rewards, so a change to them also affects the
  // rival's score.
  return duel::RivalScore(userScore, isUserWin, ReturnFreeGameZintoRewardScoreLimits(), engine::PlayRandom());
}

// A word game is refused until its word pool is ready. AvailableToOpen passes the refusal on, so a
// limited duel stops before its fee is taken.
engine::Task<bool> WordGame::IsReadyToOpen() { co_return WordResourceManager::IsWordPoolReady(); }

}  // namespace platform
