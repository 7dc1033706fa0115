#pragma once

#include "games/trivia/flow/ui_manager.h"
#include "platform/games/base_platform_game.h"

namespace trivia {

class GameManager;

// The root of a trivia game, and all that the platform sees of it.
class TriviaManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(trivia::UiManager*, uiManager)

 public:
  void OnSettingsPressed() override;
  void RestartGame() override;
  using BasePlatformGame::OnGameTimeEnd;
  void OnGameEnded();

  // What a clean run reports.
  foundation::GameEndStatus gameEndStatus = foundation::GameEndStatus::success;

 protected:
  void OnStarted() override;
  void OnFrame() override;

  void OnPlatformResumed(float elapsedSeconds) override;
  // The pause panel stops nothing here: it can be opened only while no clock runs.
  void OnSettingsCanvasClosed() override {}
  void OnExitFromSettings(int shownScore) override;
  void SendGameDataToAnalytics(foundation::GameEndStatus status) override;

 private:
  // A loss can take back a little more than was won.
  void ClampScore() { score = std::max(0, *score); }

  GameManager* gameManager_ = nullptr;  // a child, from the first frame on
};

}  // namespace trivia
