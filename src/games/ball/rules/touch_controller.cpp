/*
 * Turns the touches of a frame into a shot or into flipper presses, and works out the preview
 * line, the zoom and the shake of the camera. Take collects touches and Update uses them up,
 * choosing by the state of the main ball: waiting means aim and shoot, otherwise the flippers
 * move. Presses and releases go out through this object's own events, whose listeners set the
 * pressed flags and tell the pitch. A shot reaches the ball only through Kick, after the keeper's
 * animation has called back.
 */
#include "games/ball/rules/touch_controller.h"

#include "engine/tween/tweens.h"

namespace ball {
namespace {

using Phase = engine::input::Touch::Phase;

constexpr float NEAR = 1e-5f;
constexpr const char* INTERACTIVE_OBJECTS = "Player";

}  // namespace

TouchController::TouchController(Pitch& pitch, Camera& camera, QObject* owner)
    : QObject(owner), pitch_(pitch), camera_(camera), data_(pitch.Data().touch), line_(pitch.Data().trajectory) {
  camera_.orthoSize = data_.defaultOrthoSize;
  OnTouch.Listen(this, [this](TouchArea area, int finger) {
    // pressed_ has room for two sides only, so None must not be used as an index.
    if (area != TouchArea::None) pressed_[static_cast<int>(area)] = true;
    pitch_.OnTouch(area, finger);
  });
  OnReleased.Listen(this, [this](int finger) {
    pressed_[0] = pressed_[1] = false;
    pitch_.OnReleased(finger);
  });
  pitch.OnGoalAction.Listen(this, [this] {
    EnableLine(false);
    OnReleased.Raise(-1);
  });
  pitch.OnBallReturned.Listen(this, [this] { EnableLine(true); });
}

void TouchController::Enable(bool isEnabled) {
  isEnabled_ = isEnabled;
  // Queued touches go first, so that none from before the switch can act after it.
  touches_.clear();
  ResetTouchController();
}

// A touch that began on a button, locked or not, is the button's: it neither shoots nor lifts a flipper.
void TouchController::Take(const engine::input::Touch& touch) {
  if (isEnabled_ && !touch.isOverControl) touches_.push_back(touch);
}

void TouchController::Update() {
  Ball& ball = pitch_.MainBall();
  const auto touches = std::exchange(touches_, {});
  if (isEnabled_ && !touches.empty()) {
    if (ball.state != BallState::Waiting) {
      for (const engine::input::Touch& touch : touches) HandleFlipper(touch);
    } else if (touches.front().phase == Phase::Began) {
      // The shot goes off when the finger comes down, whatever the method's name suggests; only
      // the first touch of the frame counts.
      OnDragEnd();
    }
  }
  if (!isEnabled_ || ball.state != BallState::Waiting) return;
  const QVector2D keeper = pitch_.AllyKeeper().Position();
  const QVector2D towards = ball.Position() - keeper;
  // The ball flies away from the keeper: with the keeper at (0, -3) and the ball at (0, -2) the
  // aim is (0, 1). If the two coincide there is no direction, and the aim is zero.
  direction_ = towards.length() < NEAR ? QVector2D() : towards.normalized();
  Show(direction_);
  ZoomIn();
}

void TouchController::HandleFlipper(const engine::input::Touch& touch) {
  if (touch.phase == Phase::Began) {
    if (pitch_.MainBall().state == BallState::Resetting) return;
    const QVector2D at = camera_.ToWorld(touch.position);
    // A touch exactly on the centre line, x = 0, counts as left.
    OnTouch.Raise(at.x() > 0 ? TouchArea::Right : TouchArea::Left, touch.finger);
    pitch_.OnEffect.Raise(Effect::FlipperTap, at);
  } else if (touch.phase == Phase::Ended) {
    OnReleased.Raise(touch.finger);
  }
}

void TouchController::OnDragEnd() {
  Ball& ball = pitch_.MainBall();
  if (ball.state != BallState::Waiting) return;
  EnableLine(false);
  ZoomOut();
  OnShoot.Raise();
  pitch_.OnEffect.Raise(Effect::Shot, ball.Position());
  pitch_.AllyKeeper().ShootAnimation(ball.Position(), [this] {
    // direction_ is read when the animation calls back, so this kick uses the latest aim and not a
    // copy from the tap.
    Kick(direction_);
    Shake(data_.shakeDuration, data_.shakeStrength, data_.shakeVibrato);
  });
}

void TouchController::Kick(QVector2D direction) {
  if (pitch_.state == GameState::End) return;
  if (areKicksHeld_) {
    // Only one kick is kept; a later one replaces it.
    heldKick_ = direction;
    return;
  }
  pitch_.MainBall().Push(direction);
}

void TouchController::HoldKicks(bool isHeld) {
  // The flag must change before Kick is called below, or Kick would store the direction again
  // instead of pushing the ball.
  areKicksHeld_ = isHeld;
  if (isHeld || !heldKick_) return;
  const QVector2D direction = *std::exchange(heldKick_, std::nullopt);
  Kick(direction);
}

void TouchController::EnableLine(bool isShown) {
  isLineShown_ = isShown;
  trajectory_.clear();
}

// The steps of the ball's own flight, with gravity, stopped at the first figure in its way.
void TouchController::Show(QVector2D direction) {
  if (!isLineShown_) return;
  trajectory_.clear();
  const float step = pitch_.Data().physics.fixedStep;
  const int iterations = std::max(pitch_.World().velocityIterations, 1);
  const QVector2D gravity = pitch_.World().Gravity();
  // With the default data and 8 iterations, s = 16 * 0.007 / 8 = 0.014, so a ball at speed 9 moves
  // 0.126 units a point before gravity. Gravity is an acceleration and therefore takes s twice, in
  // k.
  const float s = line_.stepDistance * step / static_cast<float>(iterations);
  const float k = s * s * Ball::GRAVITY_VALUE;
  QVector2D velocity = direction * s * pitch_.MainBall().Speed();
  QVector2D position = pitch_.MainBall().Position();
  for (int point = 0; point < std::max(line_.simulationStep, 1); ++point) {
    velocity += k * gravity;
    position += velocity;
    // Stored before the check, so the line includes the point that meets a figure.
    trajectory_.push_back(position);
    if (!line_.isCollisionCheckActive) continue;
    const auto found = pitch_.World().OverlapCircle(position, line_.collisionCheckRadius);
    const bool meetsFigure = std::ranges::any_of(
        found, [](const engine::physics2d::Body* body) { return body->Tag() == INTERACTIVE_OBJECTS; });
    if (meetsFigure) break;
  }
}

void TouchController::ZoomIn() {
  const float distance = (pitch_.AllyKeeper().Position() - pitch_.MainBall().Position()).length();
  zoomTween_.Kill();
  // A keeper 2 units from the ball gives 2 * 0.5 + 6.1 = 7.1 with the default data. The tween is
  // killed first because it writes the same value.
  camera_.orthoSize = distance * data_.distanceMultiplier + (data_.defaultOrthoSize - data_.orthoSizeOffset);
}

void TouchController::ZoomOut() {
  zoomTween_.Kill();
  zoomTween_ =
      engine::tween::Value(this, camera_.orthoSize, data_.defaultOrthoSize, data_.zoomOutTime, [this](float size) {
        camera_.orthoSize = size;
      }).Ease(QEasingCurve::OutBack);
}

void TouchController::Shake(float seconds, float strength, int vibrato) {
  shakeTween_.Kill();
  shakeTween_ = engine::tween::ShakeOffset(this, seconds, {.strength = strength, .vibrato = vibrato},
                                           [this](QPointF offset) { camera_.shake = QVector2D(offset); });
  // Without this reset the last offset could stay and shift both the picture and the touch
  // positions.
  shakeTween_.OnComplete(this, [this] { camera_.shake = {}; });
}

}  // namespace ball
