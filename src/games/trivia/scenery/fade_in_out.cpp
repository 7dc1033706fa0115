/*
 * Keeps an image twinkling in an endless loop of waits and fades, with isFadeOut_ remembering
 * which way the next fade goes.
 */
#include "games/trivia/scenery/fade_in_out.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace trivia {

engine::Routine FadeInOut::Twinkle() {
  isFadeOut_ = false;
  setOpacity(maxImageAlpha);
  co_await RealSeconds(engine::PlayRandom().Float(startMinDelay, startMaxDelay));
  for (;;) co_await FadeAnimation();
}

engine::Routine FadeInOut::FadeAnimation() {
  engine::Random& random = engine::PlayRandom();
  co_await RealSeconds(random.Float(fadeMinDelay, fadeMaxDelay));
  // Chance decides only about fading out; an image that has faded out comes back in the next
  // cycle.
  if (!isFadeOut_ && random.Float(0, 1) > fadeProbability) co_return;
  co_await engine::tween::Fade(this, isFadeOut_ ? maxImageAlpha : 0, random.Float(fadeMinTime, fadeMaxTime))
      .Ease(QEasingCurve::OutCubic);
  isFadeOut_ = !isFadeOut_;
}

}  // namespace trivia
