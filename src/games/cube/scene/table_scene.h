#pragma once

#include <QQuaternion>

#include "engine/scene/component.h"
#include "games/cube/rules/layout.h"
#include "games/cube/rules/table.h"
#include "platform/play/score_popups.h"

namespace cube {

// What is drawn of one cube of the pool. Like everything the template gets, it is in the renderer's space, whose z
// runs towards the player.
class CubeLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The scene makes them")
  SHOWN(QString, face)  // its number, "obstacle", "dollar", "mergy" or "bomb"; empty in the pool
  SHOWN(QVector3D, position)
  SHOWN(QQuaternion, rotation)
  SHOWN(float, size)
  SHOWN(bool, isWaiting)
  SHOWN(bool, hasTrail)

 public:
  using QObject::QObject;
};

// Draws a Table, and plays its effects.
class TableScene : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, halfWidth, layout::HALF_WIDTH)
  TUNED(float, farZ, layout::FAR_Z)
  TUNED(float, endLineZ, layout::END_LINE_Z)
  TUNED(float, cubeSize, layout::CUBE_SIZE)
  TUNED(QVector3D, cameraPosition, 0, 6.2f, 2.6f)
  TUNED(float, cameraPitch, -52.8f)
  TUNED(float, fieldOfView, 28)  // from side to side, so the table is as wide on every screen
  AUTHORED(platform::ScorePopups*, labels)

  SHOWN(int, poolSize)
  SHOWN(QVector3D, pusherFront)
  SHOWN(QVector3D, cleanerPosition)
  SHOWN(bool, showsCleaner)
  SHOWN(bool, isSweeping)
  SHOWN(bool, showsNavigator)
  SHOWN(float, aimX)
  SHOWN(bool, isPileNear)
  SHOWN(float, bombTilt)  // in degrees

 public:
  TableScene();

  void Show(const Table& table);
  void PlayEffect(Effect effect, QVector3D point, int number, int streak = 1);

  // Where a point of the table lies on this item.
  QPointF Project(QVector3D point) const { return placeOf({point.x(), point.y(), -point.z()}); }
  Q_INVOKABLE QPointF placeOf(QVector3D drawnPoint) const;
  Q_INVOKABLE cube::CubeLook* look(int index) const { return looks_.at(index); }
  const std::vector<CubeLook*>& Looks() const { return looks_; }

 Q_SIGNALS:
  void burst(QString kind, QPointF place);

 private:
  std::vector<CubeLook*> looks_;
};

}  // namespace cube
