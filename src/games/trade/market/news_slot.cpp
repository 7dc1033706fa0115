/*
 * Moves one headline through its life in the feed. Preparing it sets the starting values and makes
 * the slot active, and the starting animation brings it in. Each later SlideUp either lifts and
 * dims it or, near the top, fades it out and frees the slot.
 */
#include "games/trade/market/news_slot.h"

#include "engine/tween/tweens.h"

namespace trade {
namespace {

namespace tween = engine::tween;

constexpr float HIGHEST_LEVEL = 0.15f;

}  // namespace

void NewsSlot::PrepareNewsOnSpawn(const News& news, QPointF position) {
  term = news.term;
  effect = static_cast<int>(news.newsEffect);
  across = static_cast<float>(position.x());
  level = static_cast<float>(position.y());
  liveOpacity = 0;
  setOpacity(0);
  SetActive(true);
}

void NewsSlot::NewsStartingAnimation() {
  tween::To(this, liveOpacity, 1, 0.25f);
  tween::Fade(this, 1, 0.5f);
  tween::To(this, across, 0, 0.5f);
}

void NewsSlot::SlideUp(float amount) {
  // At level 0.1 a step of 0.1 would reach 0.2, so the headline leaves. At level 0 it would reach
  // 0.1 and stay.
  if (level + amount > HIGHEST_LEVEL) {
    DeactivateNewsText(amount);
  } else {
    tween::To(this, level, level + amount, 0.5f);
    tween::To(this, liveOpacity, 0.1f, 0.5f);
  }
}

engine::Routine NewsSlot::DeactivateNewsText(float amount) {
  tween::To(this, level, level + amount / 5, 0.35f);
  co_await tween::Fade(this, 0, 0.35f);
  // Waits for the fade, since an inactive slot may be given a new headline.
  SetActive(false);
}

}  // namespace trade
