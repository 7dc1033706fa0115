/*
 * Moves a strip of pages sideways, following a drag or gliding to the current page. Buttons and
 * finished drags both turn the page through OnPageChange(), which keeps the number in range and
 * reports it, and Glide() then brings the strip there. Initialize() has to come first, since
 * without a page count no page can be turned to.
 */
#include "wallet/shop/shop_page_swiper.h"

#include <cmath>

#include "engine/scene/items.h"
#include "engine/time/clock.h"

namespace wallet {
namespace {

// Where the strip rests on its first page, from the top left of its box and with y up, as authored offsets are.
constexpr QPointF INITIAL_ANCHORED_POS(0, -33);
const QPointF INITIAL_POS = engine::WorldSpace{}.ToItem(INITIAL_ANCHORED_POS);

}  // namespace

void ShopPageSwiper::Initialize(qreal canvasWidth, int totalPageCount, engine::Callback<int> onPageChange) {
  canvasWidth_ = canvasWidth;
  totalPageCount_ = totalPageCount;
  onPageChange_ = std::move(onPageChange);
  currentPage_ = 1;
}

void ShopPageSwiper::OnSwipeButtonClicked(bool isRight) {
  // A tap during a glide is dropped, so quick taps do not run through several pages.
  if (glide_.IsRunning()) return;
  OnPageChange(isRight ? 1 : -1);
  glide_ = Glide();
}

void ShopPageSwiper::OnDrag(qreal offset) {
  dragOffset_ = offset;
  // The strip stays put when there is no page on that side, or while a glide is still setting x.
  if (!glide_.IsRunning() && HasPage(currentPage_ + (offset > 0 ? 1 : -1))) setX(TargetX() - offset);
}

void ShopPageSwiper::OnEndDrag() {
  const qreal offset = std::exchange(dragOffset_, 0);
  // On a canvas 1000 wide with a threshold of 0.2, a drag of 250 turns the page and one of 150
  // glides back.
  if (std::abs(offset) >= percentThreshold * canvasWidth_) OnPageChange(offset > 0 ? 1 : -1);
  // Two glides at once would both set x, so the old one ends before the new one starts.
  glide_.Stop();
  glide_ = Glide();
}

void ShopPageSwiper::OnEnabled() {
  currentPage_ = 1;
  dragOffset_ = 0;
  setPosition(INITIAL_POS);
}

// On a canvas 1000 wide, page 3 rests 2000 to the left of page 1.
qreal ShopPageSwiper::TargetX() const { return INITIAL_POS.x() + (1 - currentPage_) * canvasWidth_; }

void ShopPageSwiper::OnPageChange(int change) {
  if (!HasPage(currentPage_ + change)) return;
  currentPage_ += change;
  onPageChange_(currentPage_);
}

engine::Routine ShopPageSwiper::Glide() {
  const qreal start = x();
  for (qreal t = 0; t <= 1;) {
    t += engine::clock::DeltaTime() / easing;
    // Capping t at 1 makes the last step land exactly on the target, however long the frame was.
    setX(std::lerp(start, TargetX(), std::min(t, 1.0)));
    co_await NextFrame();
  }
}

}  // namespace wallet
