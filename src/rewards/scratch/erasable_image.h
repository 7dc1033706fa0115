#pragma once

#include "engine/scene/bitmap.h"
#include "engine/scene/component.h"
#include "rewards/scratch/scratch_rules.h"

namespace rewards {

// The cover of a scratch card. It is whole again each time it is shown.
class ErasableImage : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isTouched)
  SHOWN(bool, isDrawing)
  SHOWN(QPointF, finger)
  AUTHORED(engine::Bitmap*, image)
  AUTHORED(QQuickItem*, scratchText)
  TUNED(float, thresholdPercent, 70)
  TUNED(int, eraseSize, 48)

 public:
  engine::Event<> OnEraseCompleted;

 protected:
  void OnEnabled() override { Scratch(); }

 private:
  engine::Routine Scratch();
  void FollowFinger();
  void UpdateTexture(QPoint pixel);
  engine::Task<> CompleteErase();

  Foil foil_;
  bool eraseDone_ = false;
  double nextSoundAt_ = 0;
};

}  // namespace rewards
