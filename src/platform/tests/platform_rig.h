#pragma once

#include <gtest/gtest.h>

#include "platform/games/base_platform_game.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/game_screens.h"
#include "platform/session/platform_game_session_handler.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/served_rig.h"

namespace platform {

using Sessions = PlatformGameSessionHandler;

// A game that does only what a test tells it.
class ProbeGame : public BasePlatformGame {
  Q_OBJECT

 public:
  void Quit() { Sessions::OnGameClosedSettingsExit.Raise(score); }

 protected:
  void OnSettingsCanvasClosed() override {}
  void SendGameDataToAnalytics(GameEndStatus status) override {
    Sessions::SendGameEndEvent(status, {{"score", *score}});
  }
};

class ProbeDescriptor : public Game {
 public:
  ProbeDescriptor() : Game("Probe") {}

  bool isReady = true;

 protected:
  engine::Task<bool> IsReadyToOpen() override { co_return isReady; }
};

// Notes what the app would have shown.
class ProbeScreens : public GameScreens {
 public:
  using GameScreens::GameScreens;

  engine::Task<> OnGameOpened(GameType, engine::Task<> gameDrawn) override {
    co_await engine::Seconds(loadingSeconds);
    if (covers) co_await gameDrawn;
  }
  bool CoversGame() const override { return covers; }
  engine::Task<bool> CheckGameEndRevive(GameEndFailType) override {
    ++offers;
    co_return acceptsRevive;
  }
  void OnGameEnd(int score) override { endScores.push_back(score); }
  void OnGameEndRestartAction() override {}
  void OnGameClosed(bool) override { ++returns; }

  float loadingSeconds = 0;
  bool covers = false;
  bool acceptsRevive = true;
  int offers = 0;
  int returns = 0;
  std::vector<int> endScores;
};

// A signed-in player on a platform that has one game, the probe, under the name of bingo.
class PlatformRig : public robot::ServedRig {
 public:
  // The values are laid over the remote configuration.
  explicit PlatformRig(engine::Json remoteValues = engine::Json::object());

  void Start() override;

  static CreatedGameOptions& Options() { return CreatedGameOptions::Current(); }
  static sdk::local::StandIns& Services() { return sdk::local::StandIns::Current(); }
  static sdk::local::EventLog& Events() { return Services().analytics.events; }
  static bool IsInputOn();

  ProbeGame* Open(GameType gameType, TournamentPtr tournament = nullptr);
  ProbeGame* WaitForGame();
  // Ends the game that is opening or running.
  void Finish(int score);
  void Play(GameType gameType, int score);
  void DismissInfoPopup();

  TournamentPtr TournamentPaidIn(foundation::TransactionCurrency currency);
  void SetWallet(const server::Balances& balances);
  int RequestsTo(const std::string& route) const { return static_cast<int>(Server().Requests(route).size()); }

  ProbeDescriptor* game = nullptr;
  ProbeScreens* screens = nullptr;

 private:
  engine::Json remoteValues_;
};

}  // namespace platform
