#pragma once

#include <QObject>

#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace platform {

// The screens around a game, which the app provides. The game itself goes on Layer::Game, and while it runs Layer::Hub
// is neither drawn nor tapped: what is shown over a game belongs on a layer above it.
class GameScreens : public QObject {
 public:
  using QObject::QObject;

  // Puts the hub's pages away and plays what comes before a game. The game appears when this is over. What covers the
  // game lifts only after `gameDrawn`: the game is drawn under it once, unseen, so that its first frame in view stalls
  // nothing. It is awaited only while CoversGame holds, which is when the drawing begins.
  virtual engine::Task<> OnGameOpened(foundation::GameType gameType, engine::Task<> gameDrawn) = 0;
  // Whether what they show now covers Layer::Game entirely.
  virtual bool CoversGame() const = 0;
  // The revive offer: true when it was paid.
  virtual engine::Task<bool> CheckGameEndRevive(foundation::GameEndFailType failType) = 0;
  // Shows the end overlay of the session's mode, and hides it again for a replay.
  virtual void OnGameEnd(int score) = 0;
  virtual void OnGameEndRestartAction() = 0;
  // Back to the hub's pages.
  virtual void OnGameClosed(bool isOpenTournamentsPage) = 0;
};

}  // namespace platform
