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

  // Over just after the curtain has begun to fade, so that the game starts under it; it waits for `gameDrawn` first.
  // The game may be null.
  engine::Task<> ActivateCanvas(Game* game, engine::Task<> gameDrawn = {});
  engine::Task<> DeactivateCanvas();
  // Shown, and no longer fading in.
  bool IsCovering() const { return IsActive() && opacity() >= 1; }

 private:
  engine::Tween fade_;
};

}  // namespace platform
