#pragma once

#include "engine/scene/component.h"
#include "hub/game_end/free_game_end_soft_dollar_container.h"
#include "platform/fees/duel_game_play_button.h"
#include "ui/controls/button.h"

namespace hub {

class GameEndCanvas;

// Who won the duel, and what it paid.
class DuelGameEndOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // Off while the interstitial runs.
  SHOWN(bool, isPrepared)
  SHOWN(bool, isUserWin)
  SHOWN(int, score)
  SHOWN(int, rivalScore)
  SHOWN(QString, userDisplayName)
  SHOWN(QString, rivalDisplayName)
  SHOWN(QString, userAvatarIcon)
  SHOWN(QString, rivalAvatarIcon)
  SHOWN(QString, earnedZintoWithScoreText)
  SHOWN(bool, showsButtons)
  SHOWN(bool, offersReplay)
  // How far the winner's avatar rises above the other.
  SHOWN(qreal, winnerLift, AvatarWinAnchorY - AvatarMainAnchorY)
  AUTHORED(QObject*, winnerRise)
  // The "x2" or "x0" that jumps onto the money, from the centre of its parent.
  AUTHORED(QQuickItem*, outcomeEffect)
  AUTHORED(hub::FreeGameEndSoftDollarContainer*, freeGameEndSoftDollarContainer)
  AUTHORED(platform::DuelGamePlayButton*, duelGamePlayButton)
  AUTHORED(ui::Button*, backButton)
  AUTHORED(ui::Button*, returnHomePageButton)

 public:
  static constexpr qreal AvatarWinAnchorY = 264;
  static constexpr qreal AvatarMainAnchorY = 94;

  void Initialize(GameEndCanvas* gameEndCanvas);
  void ActivateCanvas(platform::Game* game, int newScore, bool isReset);
  void DeactivateCanvas() { SetActive(false); }

 protected:
  void OnEnabled() override;

 private:
  engine::Routine Present();
  void PrepareOverlay();
  engine::Routine AnimateEnd();
  void OpenEndButtons();
  void BackButtonAction();
  void ReturnHomePageButtonAction();
  engine::Routine PlayAgainButtonAction();

  QPointer<GameEndCanvas> gameEndCanvas_;
  QPointer<platform::Game> game_;
};

}  // namespace hub
