/*
 * Makes the ready-made tweens by launching a motion with a preparation, which runs when the delay
 * is over. The preparation claims the properties, reads the start values and returns a painter
 * that maps each progress to a value and writes it. Plain properties go through PropertyOf, moves
 * of an item's centre through Travel, and shakes and punches through a route of swings that starts
 * and ends at zero. Value claims no property and hands its number to a function instead.
 */
#include "engine/tween/tweens.h"

#include <QVector3D>
#include <QVector4D>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/items.h"
#include "engine/tween/motion.h"

namespace engine::tween {
namespace {

using detail::Motion;
using Painter = Motion::Painter;

template <class T>
T Mix(const T& from, const T& to, qreal progress) {
  // At the end the target itself is returned, since from + (to - from) can miss it by a rounding
  // error. Progress outside 0 to 1 is not clamped, so an easing that overshoots carries the value
  // beyond its ends.
  return progress == 1 ? to : T(from + (to - from) * progress);
}

// The type of the start value, as read from the property, picks the way to mix; the target is
// converted to that type.
QVariant Mix(const QVariant& from, const QVariant& to, qreal progress) {
  switch (from.typeId()) {
    case QMetaType::QPointF:
      return Mix(from.toPointF(), to.toPointF(), progress);
    case QMetaType::QSizeF:
      return Mix(from.toSizeF(), to.toSizeF(), progress);
    case QMetaType::QVector3D:
      return Mix(from.value<QVector3D>(), to.value<QVector3D>(), progress);
    case QMetaType::QColor: {
      const auto channels = [](const QColor& c) { return QVector4D(c.redF(), c.greenF(), c.blueF(), c.alphaF()); };
      // Colour alone is clamped here, because fromRgbF needs channels from 0 to 1 and an overshoot
      // would leave that range.
      const QVector4D mixed =
          Mix(channels(from.value<QColor>()), channels(to.value<QColor>()), qBound(0.0, progress, 1.0));
      return QColor::fromRgbF(mixed.x(), mixed.y(), mixed.z(), mixed.w());
    }
    default:
      return Mix(from.toReal(), to.toReal(), progress);
  }
}

// The motion's target is the item, also when the property is one of its attachments.
Tween PropertyOf(QObject* target, QObject* holder, const char* name, const QVariant& to, float seconds) {
  // The name is copied into a QByteArray, so the caller's text need not outlive the delay.
  return Tween(Motion::Launch(target, seconds, [holder, name = QByteArray(name), to](Motion& motion) -> Painter {
    // Captures are initialised in order: the property is claimed first and its start value read
    // after that.
    return [write = motion.Claim(holder, name), from = holder->property(name), to](qreal progress) {
      write(Mix(from, to, progress));
    };
  }));
}

// `route` is given where the centre is at the start, and answers where it is at each progress.
using Route = std::function<QPointF(qreal)>;
Tween Travel(QQuickItem* item, float seconds, std::function<Route(QPointF)> route) {
  return Tween(Motion::Launch(item, seconds, [item, route = std::move(route)](Motion& motion) -> Painter {
    return [item, writeX = motion.Claim(item, "x"), writeY = motion.Claim(item, "y"),
            at = route(Centre(item))](qreal progress) {
      // The route gives the centre, but x and y place the corner. A 40 by 20 item centred on (100,
      // 50) gets x 80 and y 40. The size is read at each step, so an item that is resized on the
      // way stays centred on its route.
      const QPointF corner = at(progress) - item->boundingRect().center();
      writeX(corner.x());
      writeY(corner.y());
    };
  }));
}

// Out from rest and back to it, through the given extremes, easing into each.
Route Swings(std::vector<QPointF> extremes) {
  extremes.insert(extremes.begin(), QPointF());
  extremes.emplace_back();
  return [points = std::move(extremes)](qreal progress) {
    // Progress is spread evenly over the gaps between points. Two extremes make four points and
    // three gaps, so progress 0.5 gives place 1.5: halfway through the second gap, which the
    // easing below turns into 0.75 of the way.
    const qreal place = qBound(0.0, progress, 1.0) * (points.size() - 1);
    // Without the cap, progress 1 would read past the last point. With four points it gives place
    // 3, from 2 and part 1, which is the last point.
    const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
    const qreal part = place - from;
    return Mix(points[from], points[from + 1], part * (2 - part));
  };
}

// Counts the gaps between points, one more than the extremes. Ten a second for 0.5 seconds gives
// 5; the minimum of 2 leaves at least one extreme however short the time.
int SwingCount(float seconds, int vibrato) { return std::max(2, static_cast<int>(vibrato * seconds)); }

// The random numbers are drawn here, when the tween is made and not when its delay is over. The
// finished route holds fixed points, so sampling it again gives the same swings.
Route Shaking(float seconds, const Shake& shake) {
  const int count = SwingCount(seconds, shake.vibrato);
  std::vector<QPointF> extremes;
  qreal angle = PlayRandom().Float(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    // With a count of 5 and fading, the four extremes have 1, 0.8, 0.6 and 0.4 of the strength.
    const qreal strength = shake.strength * (shake.fadesOut ? 1 - qreal(i) / count : 1);
    extremes.push_back(QPointF(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle))) * strength);
    // Each swing heads for the opposite side, give or take the randomness; at 0 the shake stays on
    // one line.
    angle += 180 + PlayRandom().Float(-shake.randomness, shake.randomness);
  }
  return Swings(std::move(extremes));
}

// Adds the x part of the route to a number property and ignores y. The name is kept as a bare
// pointer, so it must live until the delay is over; the callers here pass literals.
Tween Wobble(QQuickItem* item, const char* name, float seconds, Route offset) {
  const auto prepare = [item, name, offset = std::move(offset)](Motion& motion) -> Painter {
    return [write = motion.Claim(item, name), rest = item->property(name).toReal(), offset](qreal progress) {
      write(rest + offset(progress).x());
    };
  };
  // Each swing is eased already; the default out-quad on top would crowd the swings towards the
  // start.
  return Tween(Motion::Launch(item, seconds, prepare)).Ease(QEasingCurve::Linear);
}

}  // namespace

Tween Property(QObject* target, const char* name, const QVariant& to, float seconds) {
  return PropertyOf(target, target, name, to, seconds);
}

Tween Value(QObject* owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tween(Motion::Launch(owner, seconds, [from, to, apply = std::move(apply)](Motion&) -> Painter {
    return [from, to, apply](qreal progress) { apply(Mix(from, to, progress)); };
  }));
}

Tween MoveX(QQuickItem* item, qreal x, float seconds) { return Property(item, "x", x, seconds); }
Tween MoveY(QQuickItem* item, qreal y, float seconds) { return Property(item, "y", y, seconds); }

// With a height of 0 the arc vanishes and a straight line to the centre is left.
Tween Move(QQuickItem* item, QPointF centre, float seconds) { return Jump(item, centre, 0, 1, seconds); }

Tween MoveOnCanvas(QQuickItem* item, QPointF canvasPoint, float seconds) {
  return Travel(item, seconds, [item, canvasPoint](QPointF from) -> Route {
    // The point is converted once, when the delay is over, so a parent that moves later is not
    // followed.
    return [from, to = FromCanvas(item->parentItem(), canvasPoint)](qreal progress) { return Mix(from, to, progress); };
  });
}

Tween MoveAlong(QQuickItem* item, std::vector<QPointF> through, Path::Shape shape, float seconds) {
  return Travel(item, seconds, [through = std::move(through), shape](QPointF from) mutable -> Route {
    // The item's own centre becomes the first point, so callers list just the points after it.
    through.insert(through.begin(), from);
    return [path = Path(through, shape)](qreal progress) { return path.At(progress); };
  });
}

Tween Jump(QQuickItem* item, QPointF centre, qreal height, int jumps, float seconds) {
  return Travel(item, seconds, [=](QPointF from) -> Route {
    return [=](qreal progress) {
      // Part runs from 0 towards 1 within each jump. With 2 jumps, progress 0.25 gives part 0.5
      // and the full height, as 4 * 0.5 * 0.5 is 1. At progress 1 part is 0, so the item lands
      // exactly on the centre. The clamp keeps an overshoot from starting another arc.
      const qreal part = std::fmod(qBound(0.0, progress, 1.0) * jumps, 1);
      return Mix(from, centre, progress) - QPointF(0, 4 * height * part * (1 - part));
    };
  });
}

Tween Scale(QQuickItem* item, qreal scale, float seconds) { return Property(item, "scale", scale, seconds); }

Tween ScaleX(QQuickItem* item, qreal scale, float seconds) {
  // The scale object is looked up before Launch could answer a null item with an empty tween, so
  // null is caught here.
  return item ? PropertyOf(item, &AxisScale::Of(item), "x", scale, seconds) : Tween();
}

Tween ScaleY(QQuickItem* item, qreal scale, float seconds) {
  return item ? PropertyOf(item, &AxisScale::Of(item), "y", scale, seconds) : Tween();
}

Tween Rotate(QQuickItem* item, qreal degreesClockwise, float seconds) {
  return Property(item, "rotation", degreesClockwise, seconds);
}
Tween Fade(QQuickItem* item, qreal opacity, float seconds) { return Property(item, "opacity", opacity, seconds); }
Tween Colour(QObject* target, const QColor& colour, float seconds) {
  return Property(target, "color", colour, seconds);
}

Tween ShakePosition(QQuickItem* item, float seconds, Shake shake) {
  const auto around = [offset = Shaking(seconds, shake)](QPointF rest) -> Route {
    return [rest, offset](qreal progress) { return rest + offset(progress); };
  };
  return Travel(item, seconds, around).Ease(QEasingCurve::Linear);
}

Tween ShakeRotation(QQuickItem* item, float seconds, Shake shake) {
  return Wobble(item, "rotation", seconds, Shaking(seconds, shake));
}

Tween ShakeOffset(QObject* owner, float seconds, Shake shake, std::function<void(QPointF)> apply) {
  // Value runs from 0 to 1 here, so the number it hands over is the progress itself.
  const auto show = [offset = Shaking(seconds, shake), apply = std::move(apply)](float progress) {
    apply(offset(progress));
  };
  return Value(owner, 0, 1, seconds, show).Ease(QEasingCurve::Linear);
}

Tween PunchScale(QQuickItem* item, qreal punch, float seconds, int vibrato, qreal elasticity) {
  // The extremes shrink and alternate about the present scale. With punch 0.2, elasticity 0.5 and
  // a count of 4 they are +0.2, -0.075 and +0.1. An elasticity of 0 never goes to the far side of
  // rest.
  const int count = SwingCount(seconds, vibrato);
  std::vector<QPointF> extremes;
  for (int i = 0; i < count - 1; ++i)
    extremes.emplace_back(punch * (1 - qreal(i) / count) * (i % 2 ? -elasticity : 1), 0);
  return Wobble(item, "scale", seconds, Swings(std::move(extremes)));
}

void KillAll(const QObject* target) {
  // RunningOn returns its own list of shared pointers, so motions may end during the loop without
  // upsetting it.
  for (const auto& motion : Motion::RunningOn(target)) motion->Kill();
}

void CompleteAll(const QObject* target) {
  for (const auto& motion : Motion::RunningOn(target)) motion->Complete();
}

bool IsTweening(const QObject* target) { return !Motion::RunningOn(target).empty(); }

}  // namespace engine::tween
