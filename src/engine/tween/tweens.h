#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <functional>
#include <vector>

#include "engine/core/properties.h"
#include "engine/tween/tween.h"

// Motion whose target is known only at run time. A null target gives an empty tween. Positions are in the
// coordinates of the item's parent, with y down; an anchored or laid-out item cannot be moved.
namespace engine::tween {

// Any writable property that is a number, a point, a size, a 3D vector or a colour.
Tween Property(QObject* target, const char* name, const QVariant& to, float seconds);
// For everything else: counters, bodies.
Tween Value(QObject* owner, float from, float to, float seconds, std::function<void(float)> apply);

// A SHOWN number of the owner, from what it is now.
template <class T>
Tween To(QObject* owner, Shown<T>& number, float to, float seconds) {
  return Value(owner, static_cast<float>(*number), to, seconds,
               [&number](float value) { number = static_cast<T>(value); });
}

Tween MoveX(QQuickItem* item, qreal x, float seconds);
Tween MoveY(QQuickItem* item, qreal y, float seconds);
// These move the item's centre.
Tween Move(QQuickItem* item, QPointF centre, float seconds);
Tween MoveOnCanvas(QQuickItem* item, QPointF canvasPoint, float seconds);
Tween MoveAlong(QQuickItem* item, std::vector<QPointF> through, Path::Shape shape, float seconds);
// Arcs `height` upwards, `jumps` times, on the way.
Tween Jump(QQuickItem* item, QPointF centre, qreal height, int jumps, float seconds);

Tween Scale(QQuickItem* item, qreal scale, float seconds);
Tween ScaleX(QQuickItem* item, qreal scale, float seconds);
Tween ScaleY(QQuickItem* item, qreal scale, float seconds);
Tween Rotate(QQuickItem* item, qreal degreesClockwise, float seconds);
Tween Fade(QQuickItem* item, qreal opacity, float seconds);
Tween Colour(QObject* target, const QColor& colour, float seconds);

// These end where they began. Vibrato is swings a second.
struct Shake {
  qreal strength = 10;
  int vibrato = 10;
  qreal randomness = 90;  // degrees by which a swing may miss the opposite of the last
  bool fadesOut = true;
};
Tween ShakePosition(QQuickItem* item, float seconds, Shake shake = {});
Tween ShakeRotation(QQuickItem* item, float seconds, Shake shake = {});
Tween ShakeOffset(QObject* owner, float seconds, Shake shake, std::function<void(QPointF)> apply);
Tween PunchScale(QQuickItem* item, qreal punch, float seconds, int vibrato = 10, qreal elasticity = 1);

// Every tween, sequence and delayed call whose target or owner this is.
void KillAll(const QObject* target);
void CompleteAll(const QObject* target);
bool IsTweening(const QObject* target);

}  // namespace engine::tween
