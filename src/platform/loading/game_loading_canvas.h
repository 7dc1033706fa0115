#pragma once

#include "engine/scene/component.h"
#include "platform/games/game.h"

namespace platform {

// The curtain before a game, with its colour, picture and a hint. Its template is GameLoadingCanvasView, for
// Layer::Loading; it starts hidden.
class GameLoadingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(platform::Game*, selectedGame)

 public:
  static constexpr float SCREEN_OPEN_TIME = 0.2f;
  static constexpr float SCREEN_WAIT_TIME = 1.4f;
  static constexpr float SCREEN_CLOSE_TIME = 0.2f;

  // Over just after the curtain has begun to fade, so that the game starts under it. The game may be null.
  engine::Task<> ActivateCanvas(Game* game);
  engine::Task<> DeactivateCanvas();

 private:
  engine::Tween fade_;
};

}  // namespace platform
