/*
 * Asks a game whether it may be opened, for free play or as a duel, and passes the outcome to the
 * session handler. ActivateOverlay sets the game that both buttons act on.
 */
#pragma once

#include <QColor>

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "platform/fees/duel_game_play_button.h"
#include "ui/controls/button.h"

namespace hub {

// One game's entry panel, with free play and the duel.
class FreeGameEnterOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, nameTerm)
  SHOWN(QString, hintTerm)
  SHOWN(QColor, color)
  SHOWN(bool, isDuelActive)
  AUTHORED(ui::Button*, backButton)
  AUTHORED(ui::Button*, playButton)
  AUTHORED(platform::DuelGamePlayButton*, duelGamePlayButton)
  // Where the card's icon lands.
  AUTHORED(QQuickItem*, gameCardIcon)

 public:
  // The game must not be null. A request left from an earlier showing is stopped.
  void ActivateOverlay(platform::Game* game);
  void DeactivateOverlay() { SetActive(false); }

 protected:
  void OnCreated() override;

 private:
  void PlayButtonAction();
  void PlayDuelButtonAction();
  engine::Routine OpenGame(foundation::GameType gameType);

  QPointer<platform::Game> game_;
  // One request at a time: a free tap is ignored while it runs, a duel tap replaces it.
  engine::Routine opening_;
};

}  // namespace hub
