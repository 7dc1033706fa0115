/*
 * A button that stands for one game in the list and announces when that game is chosen. It shows
 * nothing of a game until InitializeGameCard has run.
 */
#pragma once

#include <QColor>
#include <QUrl>

#include "hub/games/game_card_animation_controller.h"
#include "platform/games/game.h"
#include "ui/controls/button.h"

namespace hub {

class GameCard : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, gameName)
  SHOWN(QString, nameTerm)
  SHOWN(QColor, color)
  SHOWN(QUrl, art)
  SHOWN(bool, isNew)
  SHOWN(bool, awaitsDailyPlay)
  AUTHORED(hub::GameCardAnimationController*, gameIconObjectRect)

 public:
  // The second argument is the card's icon, from which the flight to the entry panel starts.
  engine::Event<platform::Game*, QQuickItem*> OnChosen;

  void InitializeGameCard(platform::Game* game);
  void CheckGameCard();
  void CheckGameLockCondition();
  // Null until the card has been initialized.
  platform::Game* Game() const { return game_; }

 protected:
  void OnEnabled() override;

 private:
  void GameCardButtonAction();

  QPointer<platform::Game> game_;
};

}  // namespace hub
