/*
 * Connects the platform's callbacks to the trivia's own GameManager, which is created at the start
 * and updated on every frame. Pausing, leaving and ending all pass through here, and the score is
 * raised to zero if it is negative before the base class takes over. The analytics event is put
 * together from the record of the current run.
 */
#include "games/trivia/trivia_manager.h"

#include "audio/sounds.h"
#include "engine/input/input.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/trivia/flow/game_manager.h"
#include "games/trivia/tullik_game.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace trivia {

using platform::PlatformGameSessionHandler;

void TriviaManager::OnStarted() {
  engine::input::SetMultiTouch(false);
  uiManager->menuCanvas->settingsButton->OnClick.Listen(this, &TriviaManager::OnSettingsPressed);
  auto& descriptor = static_cast<TullikGame&>(*PlatformGameSessionHandler::ReturnGame(foundation::GameName::tullik));
  // Made before the first frame, since OnFrame uses the pointer without a check.
  gameManager_ = new GameManager(*this, *uiManager, descriptor);
  gameManager_->Initialize();
}

void TriviaManager::OnFrame() { gameManager_->Update(); }

void TriviaManager::OnPlatformResumed(float elapsedSeconds) {
  // A resume can arrive before OnStarted has made the manager, or while no state is current; both
  // cases end here quietly.
  if (State* state = gameManager_ ? gameManager_->states.CurrentState() : nullptr)
    state->OnPlatformResumed(elapsedSeconds);
}

void TriviaManager::OnSettingsPressed() {
  audio::Sound("Trivia/click").Play();
  ClampScore();
  BasePlatformGame::OnSettingsPressed();
  foundation::HapticManager::CallHaptic(foundation::HapticType::Selection);
}

void TriviaManager::OnExitFromSettings(int shownScore) {
  ClampScore();
  BasePlatformGame::OnExitFromSettings(shownScore);
}

void TriviaManager::OnGameEnded() {
  // The clamp must precede OnGameEnd, so that a score of -5 is already 0 when the end is handled.
  ClampScore();
  OnGameEnd(gameEndStatus);
  // With no platform to take it away, it begins again.
  if (!platform::PlatformManager::HasStarted()) RestartGame();
}

void TriviaManager::RestartGame() {
  if (gameManager_) gameManager_->OnNewGameLoad();
}

void TriviaManager::SendGameDataToAnalytics(foundation::GameEndStatus status) {
  // Without a manager an empty Run stands in, so the event still goes out with all its fields.
  const Run run = gameManager_ ? gameManager_->run : Run();
  PlatformGameSessionHandler::SendGameEndEvent(status, {
                                                           {"score", *score},
                                                           {"q_id", run.record.Ids()},
                                                           {"q_diff", run.record.Difficulties()},
                                                           {"q_score", run.record.Scores()},
                                                           {"q_time", run.record.Times()},
                                                           {"q_booster_use", run.record.BoosterUses()},
                                                           {"game_duration", run.duration},
                                                       });
}

}  // namespace trivia
