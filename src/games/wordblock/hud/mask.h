#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wordblock {

// The stone mask that watches over the board.
class Mask : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, mood)  // a CharacterAnimationState

 public:
  enum CharacterAnimationState { Idle, Happy, Sad, Angry };
  Q_ENUM(CharacterAnimationState)

  // Any but Idle plays once.
  void SetCharacterAnimation(CharacterAnimationState state) {
    constexpr float CLIP_SECONDS = 1.4f;
    mood = state;
    clip_.Kill();
    clip_ = engine::DelayedGameCall(this, CLIP_SECONDS, [this] { mood = Idle; });
  }

 private:
  engine::Tween clip_;
};

}  // namespace wordblock
