#pragma once

#include <QPointF>
#include <QVariantList>

#include "audio/playback/sound_operation.h"
#include "engine/scene/component.h"
#include "games/ball/rules/touch_controller.h"
#include "games/ball/scene/pool_manager.h"

namespace ball {

// What is drawn of one sprite, in the scene's own units at the camera's resting size.
class PieceLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The scene makes them")
  SHOWN(QString, kind)
  SHOWN(int, variant)
  SHOWN(QPointF, centre)
  SHOWN(qreal, rotation)  // clockwise, as Qt turns
  SHOWN(qreal, scaleX)
  SHOWN(qreal, scaleY)
  SHOWN(qreal, alpha)
  SHOWN(bool, isShown)
  SHOWN(bool, isLit)
  SHOWN(int, order)
  SHOWN(QPointF, inner)  // the rolling pattern of a ball, in its own radii

 public:
  using QObject::QObject;
};

// Draws a Pitch: the looks of its pieces, the table's lines, the camera's zoom and shake, and the shot's preview.
class PitchScene : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ball::PoolManager*, pools)
  SHOWN(QVariantList, looks)
  SHOWN(QVariantList, walls)      // lists of points
  SHOWN(QVariantList, goals)      // rectangles
  SHOWN(QVariantList, canals)     // rectangles
  SHOWN(QVariantList, triangles)  // lists of points
  SHOWN(QVariantList, trajectory)
  SHOWN(qreal, headRotation)
  SHOWN(qreal, unit)  // scene units to one world unit
  SHOWN(qreal, zoom)
  SHOWN(QPointF, shake)
  SHOWN(bool, showsLine)
  SHOWN(bool, isRaining)
  SHOWN(bool, leftPressed)
  SHOWN(bool, rightPressed)

 public:
  // Plays the pitch's effects from now on: their sounds, bursts and haptics.
  void Attach(Pitch& pitch);
  void Show(Pitch& pitch, const Camera& camera, const TouchController& touch);
  // For a world point: where it lies on this item.
  Q_INVOKABLE QPointF place(qreal x, qreal y) const;
  QPointF Place(QVector2D world) const { return place(world.x(), world.y()); }
  // Where a world point lies on the canvas now, zoom and shake included.
  QPointF CanvasPoint(QVector2D world) const;
  const std::vector<PieceLook*>& Looks() const { return lookObjects_; }

 Q_SIGNALS:
  void burst(QString kind, QPointF place);

 private:
  void Play(Effect effect, QVector2D at);
  void Rebuild(const Pitch& pitch);
  QVariantList Rectangles(const Pitch& pitch, bool isGoal) const;

  std::vector<PieceLook*> lookObjects_;
  int version_ = -1;
  Camera camera_;
  audio::SoundOperation rolling_;
};

}  // namespace ball
