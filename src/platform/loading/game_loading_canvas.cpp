/*
 * Fades a curtain in before a game, holds it until the game is drawn, then lets the caller go on
 * while it fades out.
 */
#include "platform/loading/game_loading_canvas.h"

#include "engine/tween/tweens.h"

namespace platform {
namespace {

// How far into the fade the game starts.
constexpr float HAND_OVER_TIME = 0.05f;

}  // namespace

engine::Task<> GameLoadingCanvas::ActivateCanvas(Game* game, engine::Task<> gameDrawn) {
  // A closing fade left running would hide the canvas again when it completes.
  fade_.Kill();
  selectedGame = game;
  // Without a game the curtain is opaque at once, and the wait is 1.4 seconds instead of 1.6.
  setOpacity(game ? 0 : 1);
  SetActive(true);
  if (game) fade_ = engine::tween::Fade(this, 1, SCREEN_OPEN_TIME).Ease(QEasingCurve::InQuad);
  co_await Seconds(game ? SCREEN_OPEN_TIME + SCREEN_WAIT_TIME : SCREEN_WAIT_TIME);
  co_await gameDrawn;
  co_await DeactivateCanvas();
}

engine::Task<> GameLoadingCanvas::DeactivateCanvas() {
  fade_ = engine::tween::Fade(this, 0, SCREEN_CLOSE_TIME).OnComplete(this, [this] { SetActive(false); });
  co_await RealSeconds(HAND_OVER_TIME);
}

}  // namespace platform
