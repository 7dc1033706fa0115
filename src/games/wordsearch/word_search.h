#pragma once

#include "games/wordsearch/hud/ui_manager.h"
#include "platform/games/base_platform_game.h"

namespace wordsearch {

class Board;

// The root of the game: it answers to the platform, and leaves the play to its Board.
class WordSearch : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wordsearch::UiManager*, uiManager)
  // Set only where the scene runs by itself, outside the platform: it then deals itself a new game after each end.
  TUNED(QString, eventSystemName)

 public:
  void OnSettingsPressed() override;
  void RestartGame() override;

 protected:
  void OnStarted() override;
  void OnFrame() override;
  void OnPlatformResumed(float elapsedSeconds) override;
  void OnSettingsCanvasClosed() override {}
  void SendGameDataToAnalytics(foundation::GameEndStatus status) override;

 private:
  void OnNewGameLoad();
  void OnGameEnded();

  Board* board_ = nullptr;
  bool isDataSent_ = false;
};

}  // namespace wordsearch
