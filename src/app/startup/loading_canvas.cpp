/*
 * Turns the pages by a routine and gives way to the finger: a press stops slide and routine, a
 * release slides to a page, and a fresh routine takes over later. Both ways go through SlideTo,
 * which sets pageIndex as the slide begins.
 */
#include "app/startup/loading_canvas.h"

#include <algorithm>

#include "app/startup/app_update_manager.h"
#include "engine/tween/tweens.h"

namespace app {
namespace {
constexpr int PAGE_COUNT = 3;
}

using engine::input::Touch;

void LoadingCanvas::OnEnabled() {
  ListenWhileActive(engine::input::OnTouch, this, &LoadingCanvas::OnTouch);
  pageRoutine_ = PagePassAnim(0);
  ShowEveryPage();
}

engine::Routine LoadingCanvas::ShowEveryPage() {
  co_await engine::AfterFirstFrame();
  showsEveryPage = true;
}

engine::Routine LoadingCanvas::PagePassAnim(float delay) {
  if (delay > 0) co_await Seconds(delay);
  for (int page = 0;; page = (page + 1) % PAGE_COUNT) {
    co_await Until([] { return !AppUpdateManager::IsUpdatePopUpActive(); });
    SlideTo(page, page == 0 ? animTime / 3 : animTime);
    co_await Seconds(inspectionTime);
  }
}

void LoadingCanvas::OnTouch(Touch touch) {
  if (touch.phase == Touch::Phase::Began) {
    engine::tween::KillAll(scrollView);
    sliderValueStart_ = ScrollPosition();
    pageRoutine_.Stop();
    // The delay counts from the press, not from the release, and the new routine begins at the
    // first page.
    pageRoutine_ = PagePassAnim(countDownFingerPressed);
  } else if (touch.phase == Touch::Phase::Ended) {
    const qreal moved = ScrollPosition() - sliderValueStart_;
    // Otherwise the view's own flick would go on and pull against the slide.
    QMetaObject::invokeMethod(scrollView, "cancelFlick");
    // From page 1, a contentX grown by 30 leads to page 2, one shrunk by 30 to page 0, and no move
    // back to 1. On page 2 the clamp turns 3 into 2.
    SlideTo(std::clamp(pageIndex + (moved > 0) - (moved < 0), 0, PAGE_COUNT - 1), animTime);
  }
}

void LoadingCanvas::SlideTo(int page, float seconds) {
  pageIndex = page;
  engine::tween::Property(scrollView, "contentX", page * scrollView->width(), seconds);
}

}  // namespace app
