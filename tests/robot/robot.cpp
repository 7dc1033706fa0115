/*
 * Puts the app on the rig and leads it through whole journeys: a start with a prepared player, the
 * way into a free game, a duel or a tournament, and the way back to the hub. Both starts go
 * through Open, which prepares the player before app::Start. The journeys tap named items, and
 * Rig::Tap calls ClearTheWay when something covers its target. Whether a game runs is asked of the
 * session handler, not read off the screen.
 */
#include "tests/robot/robot.h"

#include "app/app.h"
#include "app/startup/init_manager.h"
#include "backend/sign_in/backend_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/games/game.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "rewards/daily/daily_rewards_manager.h"

namespace robot {
namespace {

using foundation::PlayerPrefsManager;
using platform::PlatformGameSessionHandler;

constexpr int PLAYS_WITH_TUTORIALS = 3;
// The call-to-action tasks of the shipped seed.
constexpr int CHAIN[] = {21, 22, 23, 24, 25};

QString CardOf(GameName game) { return "Card_" + engine::NameOf(game); }

}  // namespace

void PrepareThePlayer(server::LocalServer& server, bool hasWalkedTheChain) {
  Robot::Services().AgreeToEverything();
  // The gift calendar would open by itself in the middle of any journey. Its own journeys ask for it again.
  app::InitManager::OnPlatformSceneInitialized.Listen(
      engine::App(), [] { rewards::DailyRewardsManager::OnDailyRewardActivateRequested.Clear(); });
  if (hasWalkedTheChain) {
    backend::BackendManager::OnSignedIn.Listen(engine::App(), [&server] {
      for (const int task : CHAIN) server.SetTaskClaimed(task);
    });
  }
}

void RememberPlays(int plays) {
  PlayerPrefsManager::SetIsRateUsPopUpShowed();
  for (const GameName game : engine::MembersOf<GameName>()) {
    if (game == GameName::none) continue;
    for (int play = 0; play < plays; ++play) PlayerPrefsManager::IncreaseFreeGameTypeCount(game);
    // Under 3 plays the tutorials are left as they are: 2 plays raise each count by 2 and mark
    // nothing as done.
    if (plays < PLAYS_WITH_TUTORIALS) continue;
    PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(game, false);
    PlayerPrefsManager::SetGameTwoBoosterTutorialDone(game);
  }
}

// InitializeRemote takes a whole configuration, and a field left out here would fall to its
// default. So what should stay is read back from the descriptor, and only the four durations
// change.
void SetRoundLength(GameName game, float seconds) {
  platform::Game& descriptor = *PlatformGameSessionHandler::ReturnGame(game);
  descriptor.InitializeRemote(foundation::GameDataConfig{
      .gameName = game,
      .locked = descriptor.IsGameEntirelyLocked(),
      .haveClassics = descriptor.IsClassicTournamentAvailable(),
      .haveWeeklies = descriptor.IsWeeklyTournamentAvailable(),
      .gameCardOrder = descriptor.ReturnGameCardOrder(),
      .tournamentCardOrder = descriptor.ReturnTournamentCardOrderNo(),
      .firstGameDuration = seconds,
      .secondGameDuration = seconds,
      .defaultGameDuration = seconds,
      .tournamentGameDuration = seconds,
      .freeGameRewards = descriptor.ReturnFreeGameRewards(),
      .fgZintoRewardScoreLimits = descriptor.ReturnFreeGameZintoRewardScoreLimits(),
      .reviveExtraTime = descriptor.ReturnGameReviveExtraTime(),
  });
}

QString FirstClockOf(Robot& robot, GameName game, float roundSeconds) {
  robot.StartAsVeteran();
  SetRoundLength(game, roundSeconds);
  robot.OpenFreeGame(game);
  return robot.TextOf(robot.WaitFor("Hud/Time/Value"));
}

// Listeners and preferences have to be in place before app::Start, and they need the engine that
// ServedRig::Start brings up. As beforeStart comes after prepare, it can override what that set.
void Robot::Open(const std::function<void()>& prepare) {
  ServedRig::Start();
  PrepareThePlayer(Server(), hasWalkedTheChain);
  prepare();
  if (beforeStart) beforeStart();
  app::Start();
}

void Robot::Start() {
  Open([] {});
}

void Robot::WaitForHub() { WaitUntilGone("LoadingScreen"); }

bool Robot::ClearTheWay(const QString& obstacle) {
  // The call-to-action list has no close button until its first task can be claimed: then the back key closes it.
  for (const auto& [what, close] : {std::pair<QString, QString>{"TaskPage", "Chain/Close"},
                                    {"ReminderPopup", "ReminderPopup/Close"},
                                    {"Reminder", "Reminder/Close"}}) {
    // Only the start is compared, so ReminderPopup has to stand before Reminder in the list:
    // otherwise the popup would be taken for the Reminder and the wrong close button looked for.
    if (!obstacle.startsWith("it is covered by " + what)) continue;
    // Its close button takes no tap until it has come.
    Wait(1);
    CanTap(close) ? Tap(close) : Back();
    WaitUntilGone(what);
    return true;
  }
  return false;
}

void Robot::StartAsVeteran(int playsOfEachGame) {
  Open([playsOfEachGame] { RememberPlays(playsOfEachGame); });
  app::InitManager::OnPlatformSceneInitialized.Listen(engine::App(), [] {
    for (const auto step : engine::MembersOf<foundation::OnBoardingType>())
      overlays::PlatformOnBoardingManager::SetOnBoardingAsDone(step);
  });
  WaitForHub();
  // Cleared once the loading screen has gone, so that what the start brought about is not counted
  // to the test.
  Events().Clear();
}

void Robot::OpenFreeGame(GameName game) {
  Tap(CardOf(game));
  Tap("EntryPanel/Play");
  WaitForGame();
}

void Robot::OpenDuel(GameName game) {
  Tap(CardOf(game));
  Tap("EntryPanel/DuelButton");
  WaitForGame();
}

void Robot::OpenTournament(GameName game) {
  const QString name = PlatformGameSessionHandler::ReturnGame(game)->ReturnLocalizedGameName();
  Tap("BottomBar/Tournament");
  for (int turn = 0; TextOf("TournamentsPage/GameName") != name; ++turn) {
    // Gives up after 20 turns. The name is compared as it is shown, which is why the localized one
    // is looked up first.
    if (turn == 20) Fail("The carousel never came to " + name);
    Tap("Carousel/Right");
    Wait(0.5f);
  }
  Tap("TournamentCard");
  Tap("TournamentPlayButton");
  WaitForGame();
}

void Robot::WaitForGame() {
  WaitUntil("the game to begin", [this] { return IsInGame(); });
}

bool Robot::IsInGame() const { return PlatformGameSessionHandler::RunningGame() != nullptr; }

void Robot::LeaveGameEnd() {
  const auto isAtHub = [this] { return !PlatformGameSessionHandler::IsSessionOpen() && Sees("BottomBar"); };
  // The condition taps, and so lets frames pass by itself. The bound of 40 s counts only the
  // frames between its calls.
  WaitUntil(
      "the way back to the hub",
      [&] {
        for (const char* way :
             {"WelcomePrize/Collect", "GameEnd/Home", "GameEnd/Return", "GameEnd/ReturnToGames", "GameEnd/Back"}) {
          // Asked again before each button, because the tap before may have led back to the hub
          // already.
          if (!isAtHub() && CanTap(way)) Tap(way);
        }
        return isAtHub();
      },
      2 * PATIENCE);
  // It follows a duel, and takes no tap until it has grown.
  if (Sees("Reminder")) {
    Wait(1);
    Tap("Reminder/Close");
  }
}

}  // namespace robot
