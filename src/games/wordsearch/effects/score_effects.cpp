/*
 * Drives pooled visual effects that are placed, animated and handed back to their pool when the
 * animation ends. Availability and visibility change together, and an effect without a pool simply
 * hides itself. Since instances are reused, each start sets scale and position afresh.
 */
#include "games/wordsearch/effects/score_effects.h"

#include "engine/scene/items.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr float LIGHT_SECONDS = 0.75f;

}  // namespace

void PooledEffect::Activate() {
  isAvailable_ = false;
  SetActive(true);
}

void PooledEffect::Deactivate() {
  isAvailable_ = true;
  SetActive(false);
}

void PooledEffect::ReturnToPool() {
  if (poolController_) {
    poolController_->Recycle(this);
  } else {
    Deactivate();
  }
}

void LightParticleController::Init(QQuickItem* bornTransform, QQuickItem* targetTransform,
                                   engine::Callback<> onMoveCompleted) {
  setScale(1);
  engine::SetCentre(this, engine::FromCanvas(parentItem(), engine::CanvasCentre(bornTransform)));
  engine::tween::MoveOnCanvas(this, engine::CanvasCentre(targetTransform), LIGHT_SECONDS)
      .Ease(QEasingCurve::OutQuad)
      .OnComplete(this, [this, onMoveCompleted = std::move(onMoveCompleted)] {
        // The light still counts as taken while the callback runs; it becomes available only
        // afterwards.
        onMoveCompleted();
        ReturnToPool();
      });
}

void LetterHighlightEffectController::Initialize(QPointF point, float delay) {
  // A reused mark may still carry a tween of its earlier use, which would fight the new growth.
  engine::tween::KillAll(this);
  setSize(parentItem()->size());
  engine::SetCentre(this, point);
  setScale(0);
  engine::tween::Scale(this, 1, 0.3f).Delay(delay).Ease(QEasingCurve::OutCubic);
}

void LetterHighlightEffectController::OnWordFound() {
  // Also drops a growth still waiting out its delay, which would otherwise bring the mark back.
  engine::tween::KillAll(this);
  engine::tween::Scale(this, 0, 0.15f).Ease(QEasingCurve::OutCubic).OnComplete(this, [this] { ReturnToPool(); });
}

engine::Routine MoneyIncreaseTextController::AnimationScoreIncrease(QQuickItem* parent, float score) {
  // The label cuts the fraction off: 12.9 shows as +12.
  text = QString("+%1").arg(static_cast<int>(score));
  setOpacity(1);
  setScale(0);
  setParentItem(parent);
  engine::SetCentre(this, QPointF(parent->width() / 2, parent->height() / 2) + offset);
  co_await Play(rise);
  ReturnToPool();
}

}  // namespace wordsearch
