#pragma once

#include <QPointF>
#include <QSizeF>

#include "engine/input/input.h"
#include "games/ball/rules/pitch.h"

namespace ball {

// An orthographic camera: the canvas shows 2 x orthoSize world units from top to bottom.
struct Camera {
  QVector2D centre{0, 1};
  float orthoSize = 6.5f;
  QVector2D shake;
  QSizeF canvas{1080, 1920};

  qreal Unit() const { return canvas.height() / (2 * orthoSize); }
  QPointF ToCanvas(QVector2D world) const {
    const QVector2D seen = world - centre - shake;
    return {canvas.width() / 2 + seen.x() * Unit(), canvas.height() / 2 - seen.y() * Unit()};
  }
  QVector2D ToWorld(QPointF point) const {
    return centre + shake +
           QVector2D(static_cast<float>((point.x() - canvas.width() / 2) / Unit()),
                     static_cast<float>((canvas.height() / 2 - point.y()) / Unit()));
  }
};

// The shot while the ball waits, the flippers while it is in play, and the preview of the shot.
class TouchController : public QObject {
 public:
  TouchController(Pitch& pitch, Camera& camera, QObject* owner);

  // Off, it reads no touches. Either way every flipper comes down.
  void Enable(bool isEnabled);
  bool IsEnabled() const { return isEnabled_; }
  void ResetTouchController() { OnReleased.Raise(-1); }
  void Take(const engine::input::Touch& touch);
  // Once a frame: the touches of the frame, then the aim.
  void Update();
  void EnableLine(bool isShown);
  void Shake(float seconds, float strength, int vibrato);

  // While the pause panel or the revive offer is open a kick waits; after the end it is dropped.
  void HoldKicks(bool isHeld);

  const std::vector<QVector2D>& Trajectory() const { return trajectory_; }
  bool IsLineShown() const { return isLineShown_; }
  QVector2D Direction() const { return direction_; }
  bool IsButtonPressed(TouchArea area) const { return pressed_[static_cast<int>(area)]; }

  engine::Event<> OnShoot;
  engine::Event<TouchArea, int> OnTouch;
  engine::Event<int> OnReleased;

 private:
  void HandleFlipper(const engine::input::Touch& touch);
  void OnDragEnd();
  void Kick(QVector2D direction);
  void Show(QVector2D direction);
  void ZoomIn();
  void ZoomOut();

  Pitch& pitch_;
  Camera& camera_;
  const TouchData& data_;
  const TrajectoryData& line_;
  std::vector<engine::input::Touch> touches_;
  std::vector<QVector2D> trajectory_;
  QVector2D direction_;
  bool isEnabled_ = false;
  bool isLineShown_ = false;
  bool areKicksHeld_ = false;
  std::optional<QVector2D> heldKick_;
  bool pressed_[2] = {false, false};
  engine::Tween zoomTween_;
  engine::Tween shakeTween_;
};

}  // namespace ball
