#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QUrl>
#include <optional>
#include <vector>

#include "engine/time/routine.h"
#include "foundation/enums.h"
#include "foundation/remote_config/remote_config_records.h"

namespace platform {

// What the platform knows of one mini-game, read from data/descriptor.json in the game's folder:
//
//   {
//     "gameName": "bingo", "gameTemplate": "BingoGameView", "loadGameWithScene": false, "isGameScreenNeverSleep": true,
//     "isLocked": false, "isClassicTournamentAvailable": true, "isWeeklyTournamentAvailable": true,
//     "gameCardOrder": 1, "tournamentCardOrder": 1, "reviveExtraTime": 20,
//     "firstGameDuration": 150, "secondGameDuration": 120, "defaultGameDuration": 90, "tournamentGameDuration": 90,
//     "freeGameRewards": [10, 15, 20, 30, 50], "freeGameZintoRewardScoreLimits": [200, 500, 1000, 2000, 4000],
//     "gameNameLocalizationKey": "Bingo/Name", "gameColor": "#ff8a3d", "gameCardIconObject": "BingoCardArt",
//     "gameCardSound": "card", "iconSprite": "art/icon.svg", "freeGameTitleSprite": "art/title.svg",
//     "tournamentGameBoardSprite": "art/board.svg", "tournamentSprite": "art/icon.svg",
//     "gameLoadingBgColor": "#7a3410", "gameLoadingMainSprite": "art/loading.svg",
//     "gameLoadingInfoTextKey": "Bingo/Hint", "bannerTextAnchorY": -420
//   }
//
// Templates, pictures and the sound are named within the game's module. Most games need no subclass:
// `new Game("Bingo")`.
class Game : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The app makes one for each game")
  Q_PROPERTY(QString gameNameLocalizationKey MEMBER gameNameLocalizationKey CONSTANT)
  Q_PROPERTY(QColor gameColor MEMBER gameColor CONSTANT)
  Q_PROPERTY(QUrl gameCardIconObject MEMBER gameCardIconObject CONSTANT)
  Q_PROPERTY(QUrl iconSprite MEMBER iconSprite CONSTANT)
  Q_PROPERTY(QUrl freeGameTitleSprite MEMBER freeGameTitleSprite CONSTANT)
  Q_PROPERTY(QUrl tournamentGameBoardSprite MEMBER tournamentGameBoardSprite CONSTANT)
  Q_PROPERTY(QUrl tournamentSprite MEMBER tournamentSprite CONSTANT)
  Q_PROPERTY(QColor gameLoadingBgColor MEMBER gameLoadingBgColor CONSTANT)
  Q_PROPERTY(QUrl gameLoadingMainSprite MEMBER gameLoadingMainSprite CONSTANT)
  Q_PROPERTY(QString gameLoadingInfoTextKey MEMBER gameLoadingInfoTextKey CONSTANT)
  Q_PROPERTY(float bannerTextAnchorY MEMBER bannerTextAnchorY CONSTANT)

 public:
  explicit Game(const QString& module);

  // Once, when the hub starts. It must end whatever fails: the first start waits for it.
  virtual engine::Task<> Initialize();
  // Ask before every opening, and before any fee is taken.
  engine::Task<bool> AvailableToOpen(foundation::GameType gameType);
  // Whether the descriptor names a template; it logs what is missing.
  bool IsGameCardClickAvailable() const;

  // While remote values are attached, the queries below read those. Nothing detaches them.
  void InitializeRemote(std::optional<foundation::GameDataConfig> config) { remote_ = std::move(config); }

  QString ReturnLocalizedGameName() const;
  bool IsGameEntirelyLocked() const { return Tuning().locked; }
  bool IsGameUnlocked() const;
  // The games still to be played before it is.
  int ReturnGameUnlockCount() const;
  int ReturnGameCardOrder() const { return Tuning().gameCardOrder; }
  int ReturnTournamentCardOrderNo() const { return Tuning().tournamentCardOrder; }

  bool IsTournamentAvailable(foundation::TournamentType type) const;
  bool IsClassicTournamentAvailable() const { return Tuning().haveClassics; }
  bool IsWeeklyTournamentAvailable() const { return Tuning().haveWeeklies; }
  bool IsGameHasAnyTournament() const { return IsClassicTournamentAvailable() || IsWeeklyTournamentAvailable(); }

  // In seconds, for the mode being played and the user's experience of this game.
  float ReturnGameDuration() const;
  float ReturnFirstGameDuration() const { return Tuning().firstGameDuration; }
  float ReturnSecondGameDuration() const { return Tuning().secondGameDuration; }
  float ReturnDefaultGameDuration() const { return Tuning().defaultGameDuration; }
  float ReturnTournamentGameDuration() const { return Tuning().tournamentGameDuration; }
  float ReturnGameReviveExtraTime() const { return Tuning().reviveExtraTime; }

  const std::vector<float>& ReturnFreeGameRewards() const { return Tuning().freeGameRewards; }
  const std::vector<int>& ReturnFreeGameZintoRewardScoreLimits() const { return Tuning().fgZintoRewardScoreLimits; }
  int ReturnRivalScore(int userScore, bool isUserWin) const;

  foundation::GameName gameName{};
  // Its place on the games page, which sets it. It decides when the game unlocks.
  int gameIndex = 0;

  // Its root is a BasePlatformGame. As a scene it is built behind the loading screens, a little in each frame; else
  // it is only compiled there, and built when they are done.
  QString gameTemplate;
  bool loadGameWithScene = false;
  bool isGameScreenNeverSleep = false;
  // Whether money is found in its rounds; a scratch card multiplies only that, so a game without any leaves it unspent.
  bool hasConditionalReward = true;

  QString gameNameLocalizationKey;
  QColor gameColor;
  QUrl gameCardIconObject;  // a template for a Loader: the card's art, which fills any size in the ratio 360 : 260
  QString gameCardSound;    // for audio::Sound; may be empty
  QUrl iconSprite;
  QUrl freeGameTitleSprite;
  QUrl tournamentGameBoardSprite;
  QUrl tournamentSprite;

  QColor gameLoadingBgColor;
  QUrl gameLoadingMainSprite;  // without one there is no loading curtain
  QString gameLoadingInfoTextKey;
  float bannerTextAnchorY = 0;  // from the centre, with y up

 protected:
  // Whether the game has what it needs for a round.
  virtual engine::Task<bool> IsReadyToOpen();

 private:
  const foundation::GameDataConfig& Tuning() const { return remote_ ? *remote_ : authored_; }

  foundation::GameDataConfig authored_;
  std::optional<foundation::GameDataConfig> remote_;
};

// A game that cannot open without the word pool.
class WordGame : public Game {
 public:
  using Game::Game;

 protected:
  engine::Task<bool> IsReadyToOpen() override;
};

}  // namespace platform
