#pragma once

#include "engine/scene/component.h"

namespace trivia {

// Fades itself out and back in at random moments.
class FadeInOut : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, maxImageAlpha, 0.3f)
  TUNED(float, startMinDelay, 0)
  TUNED(float, startMaxDelay, 2)
  TUNED(float, fadeMinDelay, 0.5f)
  TUNED(float, fadeMaxDelay, 3)
  TUNED(float, fadeProbability, 0.6f)
  TUNED(float, fadeMinTime, 0.8f)
  TUNED(float, fadeMaxTime, 2)

 protected:
  void OnEnabled() override { Twinkle(); }

 private:
  engine::Routine Twinkle();
  // One cycle: a wait, then perhaps a fade.
  engine::Routine FadeAnimation();

  bool isFadeOut_ = false;
};

}  // namespace trivia
