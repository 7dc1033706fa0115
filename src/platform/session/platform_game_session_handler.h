#pragma once

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/enums.h"
#include "platform/tournaments/tournament.h"

namespace platform {

class BasePlatformGame;
class GameScreens;

// Every play of a mini-game passes through here: it fills CreatedGameOptions, counts the play, creates the game, and
// settles the outcome when the game ends. There is one session at a time, and it ends once.
class PlatformGameSessionHandler {
 public:
  static void Start(GameScreens* screens);

  // The caller has asked Game::AvailableToOpen and settled any fee.
  static void OnFreeToPlayGameOpened(Game* game);
  static void OnDuelGameOpened(Game* game);
  static void OnTournamentGameOpened(TournamentPtr tournament);
  static void HandleGameOpen(foundation::GameType gameType, Game* game, TournamentPtr tournament);
  // The popup for a game that said no.
  static void OnGameNotAvailableToOpen();

  // From the opening to the end, loading screens included.
  static bool IsSessionOpen();
  static BasePlatformGame* RunningGame();
  // Null for a game that the app does not have.
  static Game* ReturnGame(foundation::GameName gameName);

  // At most one revive in a session, and none in a game's first two free plays.
  static engine::Task<bool> CheckGameEndRevive(foundation::GameEndFailType failType);
  static float ReturnGameReviveExtraTime(foundation::GameName gameName);

  // The first of a session counts, and is held back until the outcome is settled.
  static void SendGameEndEvent(foundation::GameEndStatus status, foundation::EventParameters parameters);

  // For the end overlays: play again, and back to the hub.
  static void OnGameRestartAction(foundation::GameType gameType);
  static void OnGameEndedEndCanvasReturnAction(bool isOpenTournamentsPage);

  // A game could not be opened, and the player has been told.
  static inline engine::Event<> OnGameRefused;
  // The record is filled, and the game not yet created.
  static inline engine::Event<> OnGameOpen;
  static inline engine::Event<> OnGameTimeEnd;
  // Raising either, with the score, ends the session: as game over, or as quit from the pause panel.
  static inline engine::Event<int> OnGameEnd;
  static inline engine::Event<int> OnGameClosedSettingsExit;
  // The session is ending: progress on the jackpot's tasks may have changed.
  static inline engine::Event<> OnJackpotClaimTaskUpdate;

  // Between the game and the pause panel: the game asks for it with its score, and the panel says when it has closed.
  static inline engine::Event<int> OnSettingsClickedWithScore;
  static inline engine::Event<> OnSettingsCanvasClosed;
};

}  // namespace platform
