/*
 * Flies trails across the board and shows pop-ups over it. Points are announced only when their
 * trail lands, so the score follows the effect. Trails move in this item's coordinates while
 * pop-ups use the canvas, so positions are converted between the two.
 */
#include "games/wordblock/effects/pool_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"

namespace wordblock {

engine::Routine PoolManager::Fly(QPointF from, QPointF to, float seconds, QEasingCurve::Type ease, QString text) {
  // A QPointer turns null if the trail is deleted during its flight.
  const QPointer trail = engine::Instantiate("Wordblock/PointTrail", this, {{"text", text}, {"from", from}});
  co_await engine::tween::Move(trail, to, seconds).Ease(ease);
  engine::Destroy(trail);
  foundation::HapticManager::CallHaptic(foundation::HapticType::MediumImpact);
}

engine::Routine PoolManager::SendPoints(QPointF from, int points) {
  const QPointF target = engine::CanvasCentre(pointTextTransform);
  co_await Fly(from, engine::FromCanvas(this, target), 0.75f, QEasingCurve::OutQuad, QString::number(points));
  audio::Sound("Wordblock/scoreTrailReach").Play();
  // The points of one group land close together, so they take turns among three places.
  popupPlace_ = (popupPlace_ + 1) % 3;
  // The place runs 1, 2, 0, which puts successive pop-ups 0, +130 and -130 sideways from the
  // target.
  popups->Show(QString::number(points), target + QPointF(130 * (popupPlace_ - 1), 180), {.rise = 90, .seconds = 1.2f});
  // Raised last: a routine stopped during the flight never gives its points.
  OnMoveCompleted.Raise(points);
}

engine::Routine PoolManager::SendRespawnTrail(QPointF from, QPointF to) {
  co_await Fly(from, to, 0.5f, QEasingCurve::OutCubic, {});
  Throw(Respawn, to);
}

void PoolManager::ShowGroupSize(QPointF at, int size) {
  popups->Show("X" + QString::number(size), engine::ToCanvas(this, at), {.size = 110, .rise = 230, .seconds = 1.2f});
}

}  // namespace wordblock
