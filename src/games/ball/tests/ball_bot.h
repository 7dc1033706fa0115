#pragma once

#include "games/ball/scene/pitch_scene.h"
#include "tests/robot/robot.h"

namespace ball {

inline constexpr const char* REFUSE_REVIVE = "Revive/Decline";

// Plays from what is drawn: it shoots when the aim line shows, and lifts the flipper on the ball's side when the ball
// comes down at it, with the arrow keys as two fingers.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  PitchScene* Scene() const { return qobject_cast<PitchScene*>(robot_.Find("Ball/Pitch")); }

  const PieceLook* Look(const QString& kind) const {
    const PitchScene* scene = Scene();
    if (!scene) return nullptr;
    for (const PieceLook* look : scene->Looks()) {
      if (*look->kind == kind && *look->isShown) return look;
    }
    return nullptr;
  }

  bool IsAiming() const { return Scene() && *Scene()->showsLine; }

  // A shot when the keeper stands behind the ball, so that it goes up the middle.
  void Shoot() {
    for (int frame = 0; frame < 120 && IsAiming(); ++frame) {
      const PieceLook* keeper = Look("keeper");
      const PieceLook* ball = Look("ball");
      if (keeper && ball && std::abs((*keeper->centre).x() - (*ball->centre).x()) < 12) break;
      robot_.Step();
    }
    robot_.TapAt({540, 1150});
    robot_.Wait(0.4f);
  }

  // About a second of play.
  void Play(float seconds = 1) {
    for (int frame = 0; frame < seconds * 60; frame += 2) {
      if (IsAiming()) {
        Release();
        Shoot();
        continue;
      }
      Flip();
      robot_.Step(2);
    }
    Release();
  }

  void PlayUntil(const robot::Target& target, float bound = 400) {
    for (float played = 0; !robot_.Sees(target); played += 1) {
      if (played > bound) robot_.Fail("the round went on for ever");
      if (robot_.Sees(REFUSE_REVIVE)) {
        Release();
        robot_.Tap(REFUSE_REVIVE);
      } else {
        Play();
      }
    }
    Release();
  }

 private:
  void Flip() {
    const PieceLook* ball = Look("ball");
    const PitchScene* scene = Scene();
    if (!ball || !scene) return Release();
    const QPointF at = ball->centre;
    const qreal falling = at.y() - last_.y();
    last_ = at;
    const qreal flippers = FlipperLine();
    const bool isNear = at.y() > flippers - 0.9 * *scene->unit && at.y() < flippers + 0.4 * *scene->unit;
    const bool isLeft = at.x() < scene->width() / 2;
    Hold(Qt::Key_Left, isNear && falling > 0 && isLeft, left_);
    Hold(Qt::Key_Right, isNear && falling > 0 && !isLeft, right_);
  }

  qreal FlipperLine() const {
    const PitchScene* scene = Scene();
    for (const PieceLook* look : scene->Looks()) {
      if (*look->kind == "flipper") return (*look->centre).y();
    }
    return scene->height() * 0.7;
  }

  // Held for at least a few frames, as a thumb would.
  void Hold(Qt::Key key, bool wants, int& heldFrames) {
    if (wants && heldFrames == 0) {
      robot_.KeyDown(key);
      heldFrames = 1;
    } else if (heldFrames > 0 && (++heldFrames > 10 || (!wants && heldFrames > 5))) {
      robot_.KeyUp(key);
      heldFrames = 0;
    }
  }

  void Release() {
    if (left_ > 0) robot_.KeyUp(Qt::Key_Left);
    if (right_ > 0) robot_.KeyUp(Qt::Key_Right);
    left_ = right_ = 0;
  }

  robot::Robot& robot_;
  QPointF last_;
  int left_ = 0;
  int right_ = 0;
};

}  // namespace ball
