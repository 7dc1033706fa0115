#pragma once

#include "engine/scene/component.h"
#include "platform/games/game.h"
#include "ui/controls/button.h"

namespace platform {

// Starts a duel, and first takes the fee once the day's free duels are used up. It is locked until the game has been
// played once. Its template is DuelGamePlayButtonView.
class DuelGamePlayButton : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLocked)
  SHOWN(QString, fee)  // empty when the duel is free
  // It stands on the end overlay, and plays again.
  TUNED(bool, isEndScreen)
  AUTHORED(ui::Button*, playDuelButton)

 public:
  // The action opens the duel. After it the button is dead until it is activated again, or until the game turns out
  // not to be available.
  void ActivateButton(engine::Callback<> onDuelClicked, Game* game);

 protected:
  void OnCreated() override;

 private:
  engine::Task<> PlayDuelButtonAction();

  engine::Callback<> onDuelClicked_;
  QPointer<Game> game_;
};

}  // namespace platform
