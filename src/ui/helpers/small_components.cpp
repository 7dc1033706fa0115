/*
 * Destroys an effect after a delay in game time, and logs how far a drag over a list has moved.
 */
#include "ui/helpers/small_components.h"

#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"

namespace ui {

using engine::input::Touch;

void ParticleAutoDestroy::OnStarted() {
  engine::DelayedGameCall(this, destroyTime, [this] { engine::Destroy(this); });
}

void RefreshableListView::OnTouch(Touch touch) {
  // Any phase but a move forgets the start, so a release logs nothing. Pressed at 300 and moved to
  // 380, it logs 80.
  if (touch.phase != Touch::Phase::Moved) pressY_.reset();
  if (touch.phase == Touch::Phase::Began && engine::CanvasRect(this).contains(touch.position)) {
    pressY_ = touch.position.y();
  } else if (pressY_) {
    engine::log::Info("delta: " + engine::NumberText(static_cast<float>(touch.position.y() - *pressY_)));
  }
}

}  // namespace ui
