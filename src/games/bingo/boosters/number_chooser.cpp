/*
 * Shows the offered numbers one after another, then waits for a pick or for the ring to run out.
 * Choose leaves the panel open, so its caller must follow it with Close.
 */
#include "games/bingo/boosters/number_chooser.h"

#include "audio/sounds.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace bingo {

engine::Task<int> NumberChooser::Choose(std::vector<int> offered) {
  // Cleared on each opening, or the last pick would end the new wait at once.
  picked_.reset();
  shownCount = 0;
  leftCount = 0;
  ring = 1;
  numbers = QList<int>(offered.begin(), offered.end());
  setOpacity(0);
  SetActive(true);
  co_await engine::tween::Fade(this, 1, 0.1f);
  while (shownCount < std::ssize(offered)) {
    co_await Seconds(0.1f);
    shownCount = shownCount + 1;
  }
  co_await Seconds(0.5f);

  takesPresses = true;
  const engine::Tween timer = engine::tween::To(this, ring, 0, timerDuration).Ease(QEasingCurve::Linear);
  // Without a pick the ring reaches 0 and a random number from the same offer is returned.
  co_await Until([this] { return picked_ || ring <= 0; });
  timer.Kill();
  takesPresses = false;
  if (picked_) co_return *picked_;
  co_await Seconds(0.2f);
  co_return engine::PlayRandom().Pick(offered);
}

void NumberChooser::pick(int number) {
  if (!takesPresses) return;
  // Shut here as well as in Choose, so a second press cannot replace the pick before the routine
  // resumes.
  takesPresses = false;
  picked_ = number;
  audio::Sound("Bingo/general_tap").Play();
}

engine::Task<> NumberChooser::Close() {
  while (leftCount < shownCount) {
    leftCount = leftCount + 1;
    co_await Seconds(0.1f);
  }
  co_await engine::tween::Fade(this, 0, 0.1f);
  SetActive(false);
}

}  // namespace bingo
