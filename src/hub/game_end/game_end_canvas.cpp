/*
 * Shows a game's result in the overlay of its mode and carries the overlays' button actions out to
 * the navigator and the session handler. ActivateCanvas sets the platform state, activates the
 * matching overlay and deactivates the other two, so that one result stands at a time. Initialize
 * has to run first, because the overlays call back through the pointer it hands them.
 */
#include "hub/game_end/game_end_canvas.h"

#include "foundation/haptics/haptic_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace hub {

using foundation::GameType;
using foundation::PlatformState;
using platform::PlatformManager;

void GameEndCanvas::Initialize() {
  freeGameEndOverlay->Initialize(this);
  tournamentGameEndOverlay->Initialize(this);
  duelGameEndOverlay->Initialize(this);
}

void GameEndCanvas::ActivateCanvas(int score, GameType gameType, platform::Game* game,
                                   platform::TournamentPtr tournament, bool isResetEnd) {
  // A new result starts afresh; without one, the last result is shown again as it was.
  if (isResetEnd) HideOverlays();
  SetActive(true);
  switch (gameType) {
    // No mode means no overlay is activated and the platform state stays as it was.
    case GameType::None:
      break;
    case GameType::Free:
      PlatformManager::SetPlatformState(PlatformState::FreeGameEnd);
      freeGameEndOverlay->ActivateCanvas(game, score, isResetEnd);
      // Needed even though HideOverlays does the same: without isResetEnd that call is skipped,
      // and another mode's overlay could still be active.
      tournamentGameEndOverlay->DeactivateCanvas();
      duelGameEndOverlay->DeactivateCanvas();
      break;
    case GameType::Tournament:
      PlatformManager::SetPlatformState(PlatformState::TournamentGameEnd);
      freeGameEndOverlay->DeactivateCanvas();
      // The tournament pointer is moved on, so it must not be used after this call.
      tournamentGameEndOverlay->ActivateCanvas(std::move(tournament), score, isResetEnd);
      duelGameEndOverlay->DeactivateCanvas();
      break;
    case GameType::Duel:
      PlatformManager::SetPlatformState(PlatformState::DuelGameEnd);
      freeGameEndOverlay->DeactivateCanvas();
      tournamentGameEndOverlay->DeactivateCanvas();
      duelGameEndOverlay->ActivateCanvas(game, score, isResetEnd);
      break;
  }
}

void GameEndCanvas::DeactivateCanvas() {
  HideOverlays();
  SetActive(false);
}

void GameEndCanvas::HideOverlays() {
  // For the free overlay this also stops a presentation or replay that is still waiting.
  freeGameEndOverlay->DeactivateCanvas();
  tournamentGameEndOverlay->DeactivateCanvas();
  duelGameEndOverlay->DeactivateCanvas();
}

// Both ways out of the result pass here; the flag picks the tournaments page over the usual
// return.
void GameEndCanvas::ReturnButtonAction(bool isOpenTournamentsPage) {
  foundation::HapticManager::CallHaptic(foundation::HapticType::Selection);
  platform::Navigator::Current().OnGameEndReturnMenuAction(isOpenTournamentsPage);
}

// Starts another game in the given mode; the overlays check availability before they call it.
void GameEndCanvas::OpenGame(GameType gameType) { platform::PlatformGameSessionHandler::OnGameRestartAction(gameType); }

void GameEndCanvas::OnGameNotAvailableToOpen() { platform::PlatformGameSessionHandler::OnGameNotAvailableToOpen(); }

}  // namespace hub
