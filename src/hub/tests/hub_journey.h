/*
 * Gives hub tests a fixture that brings a player to the games tab and through a free game. Only
 * StartOnGames starts the robot; the play helpers build on one another, from PlayFirstGame through
 * PlayFreeGame to Finish, and expect a running hub.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/navigator.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/leader_board_manager.h"
#include "tests/robot/robot.h"

namespace hub {

// A player on the way into and out of the trivia. What happens inside the game is not played.
class HubJourney : public testing::Test {
 protected:
  using Sessions = platform::PlatformGameSessionHandler;

  static const sdk::local::EventLog& Events() { return robot::Robot::Events(); }
  static platform::Game* Trivia() { return Sessions::ReturnGame(foundation::GameName::tullik); }

  void StartOnGames() {
    robot.Start();
    robot.WaitFor("OnBoarding/Info", 60);
    // Closing comes after the wait for the info, and the second wait keeps a test from tapping
    // while it is still shown.
    overlays::PlatformOnBoardingManager::CloseOnBoarding(true);
    robot.WaitUntilGone("OnBoarding/Info");
  }

  // Stands in for the game's own ending by raising the score and end events itself, once the game
  // has loaded.
  void Finish(int score) {
    robot.WaitForGame();
    robot.Wait(1);
    platform::LeaderBoardManager::OnScoreSendLeaderboard.Raise(score);
    Sessions::OnGameEnd.Raise(score);
  }

  void PlayFreeGame(int score) {
    robot.OpenFreeGame(foundation::GameName::tullik);
    Finish(score);
  }

  void PlayFirstGame() {
    PlayFreeGame(1);
    robot.Tap("WelcomePrize/Collect");
    robot.Tap("FreeEnd/Home");
  }

  robot::Robot robot;
};

}  // namespace hub
