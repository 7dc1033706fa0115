#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"

namespace platform {

using foundation::GameEndFailType;
using foundation::GameEndStatus;

// The root of a running mini-game. It starts itself when it is enabled, keeps `score` current, and calls OnGameEnd
// once; the platform destroys it. An override of OnEnabled calls this one.
class BasePlatformGame : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  SHOWN(int, score)

 public:
  // For the pause button. An override first stops the game's clocks.
  virtual void OnSettingsPressed();

  // The score and the statistics go out now, and the session ends after the delay, which is in real seconds.
  void OnGameEnd(GameEndStatus status, float delay = 0);
  // Offers a second chance where the platform allows one. True means play on.
  static engine::Task<bool> CheckGameEndRevive(GameEndFailType failType);

  virtual void RestartGame() {}

 protected:
  void OnEnabled() override;

  // The app is back from the background.
  virtual void OnPlatformResumed(float /* elapsedSeconds */) {}
  // The pause panel has closed: on continue, and also just before the session ends under it.
  virtual void OnSettingsCanvasClosed() = 0;
  // For the game to call when its time has run out: the boosters switch off.
  virtual void OnGameTimeEnd();
  // The player has quit from the pause panel, and the session has already ended.
  virtual void OnExitFromSettings(int shownScore);
  // Hands the game's statistics to PlatformGameSessionHandler::SendGameEndEvent.
  virtual void SendGameDataToAnalytics(GameEndStatus status) = 0;

  // In a tournament the first call puts the score on the leaderboard.
  void SendGameData();
};

}  // namespace platform
