#pragma once

#include "engine/core/properties.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wordsearch {

// The owl beside the words. Idling and worrying go on; every other mood passes.
class Character : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Mood { Idle = 1, LifeLost, Angry, GoodJob, Happy, Sad, Worried };
  Q_ENUM(Mood)

  SHOWN(wordsearch::Character::Mood, mood, Mood::Idle)
  SHOWN(int, take)  // which of a mood's clips
  TUNED(int, takes, 2)
  TUNED(float, clipSeconds, 1.1f)

 public:
  void SetCharacterAnimation(Mood wanted);

 private:
  engine::Tween clipEnd_;
};

}  // namespace wordsearch
