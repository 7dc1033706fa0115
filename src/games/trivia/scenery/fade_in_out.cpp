#include "games/trivia/scenery/fade_in_out.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace trivia {

engine::Routine FadeInOut::FadeAnimation() {
  engine::Random& random = engine::PlayRandom();
  setOpacity(maxImageAlpha);
  co_await RealSeconds(random.Float(startMinDelay, startMaxDelay));

  for (bool isFadeOut = false;;) {
    co_await RealSeconds(random.Float(fadeMinDelay, fadeMaxDelay));
    if (!isFadeOut && random.Float(0, 1) > fadeProbability) continue;
    isFadeOut = !isFadeOut;
    co_await engine::tween::Fade(this, isFadeOut ? 0 : maxImageAlpha, random.Float(fadeMinTime, fadeMaxTime))
        .Ease(QEasingCurve::OutCubic);
  }
}

}  // namespace trivia
