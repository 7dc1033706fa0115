#pragma once

#include <QObject>

#include "foundation/enums.h"

namespace platform {

// The bookkeeping around a session: tutorial flags, the task of unlocking every game, and a tournament's one score.
class PlatformGameHandler : public QObject {
 public:
  PlatformGameHandler();

  // Before the play is counted. Whoever has played a game before is not shown its earlier tutorials again.
  static void GameStartCheckGameTutorials(foundation::GameName gameName);
  void OnGameEntered();
  static void OnGameEnded(foundation::GameName gameName);

 private:
  void SendResultLeaderboard(int score);

  bool isTournamentScoreSendOnce_ = false;
};

}  // namespace platform
