#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/core/event.h"
#include "platform/session/game_screens.h"

namespace platform {
class DuelLoadingCanvas;
class GameEndReviveCanvas;
class GameLoadingCanvas;
}  // namespace platform

namespace app {

class UiManager;

// The hub's side of a game session: what shows before a game, over it and after it.
class UIManagerGameRelated : public platform::GameScreens {
 public:
  explicit UIManagerGameRelated(UiManager& ui) : ui_(ui) {}

  void Initialize();

  engine::Task<> OnGameOpened(foundation::GameType gameType, engine::Task<> gameDrawn) override;
  bool CoversGame() const override;
  engine::Task<bool> CheckGameEndRevive(foundation::GameEndFailType failType) override;
  void OnGameEnd(int score) override;
  void OnGameEndRestartAction() override;
  void OnGameClosed(bool isOpenTournamentsPage) override;

  // Just before the games page opens after a duel.
  engine::Event<> OnDuelClosed;

 private:
  engine::Task<> CheckGameScratchCondition();
  engine::Task<> MakeOverGameScreens();
  platform::GameEndReviveCanvas* GameEndRevive();
  void ReleaseGameScreens();
  void OnGameEndReturnMenuAction(bool isOpenTournamentsPage);

  UiManager& ui_;
  QPointer<QQuickItem> gameSettingsCanvas_;
  QPointer<platform::GameEndReviveCanvas> gameEndReviveCanvas_;
  QPointer<platform::GameLoadingCanvas> gameLoadingCanvas_;
  QPointer<platform::DuelLoadingCanvas> duelLoadingCanvas_;
};

}  // namespace app
