#pragma once

#include "engine/scene/component.h"
#include "hub/game_end/free_game_end_double_zinto_button.h"

namespace hub {

// The offer to double the score's tokens.
class FreeGameEndAdsOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, earnedZintoAmount)
  AUTHORED(QObject*, entrance)
  AUTHORED(hub::FreeGameEndDoubleZintoButton*, freeGameEndDoubleZintoButton)

 public:
  // Over when its button has grown in; at once, and hidden, when there is nothing to double.
  engine::Routine ActivateOverlay(int amount);
};

}  // namespace hub
