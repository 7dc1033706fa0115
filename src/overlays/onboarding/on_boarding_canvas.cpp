/*
 * Shows the overlay of one onboarding step and moves its cut-out with the target on every frame.
 * Highlight stores the look and opens the overlay, ShowInfo later fills the page from that look,
 * and a tap from the highlighter closes it if canClosePage allows.
 */
#include "overlays/onboarding/on_boarding_canvas.h"

#include "audio/sounds.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace overlays {

void OnBoardingCanvas::OnCreated() { highlighter->OnTap.Listen(this, &OnBoardingCanvas::OnSideClicked); }

engine::Task<> OnBoardingCanvas::Highlight(OnBoardingLook look, QPointer<QQuickItem> target) {
  look_ = look;
  target_ = target;
  infoPage = QString();
  // Run by hand before the overlay shows, so that area and canClosePage no longer belong to the
  // last step.
  OnFrame();
  SetActive(true);
  // Without a target there is no sound or zoom, but the overlay stays active.
  if (!target) co_return;
  audio::Sound("Overlays/spotlight").Play();
  co_await Play(zoomIn);
}

void OnBoardingCanvas::ShowInfo() {
  infoPage = look_.infoPage;
  emoji = look_.emoji;
  Play(fadeInInfo);
}

void OnBoardingCanvas::OnFrame() {
  // A target that is gone or hidden gives an empty rectangle, which intersects nothing, so the
  // step can be closed.
  QRectF around = target_ && target_->isVisible() ? target_->mapRectToItem(this, {{}, target_->size()}) : QRectF();
  // A cut-out 200 wide on a canvas 1000 wide starts at 400.
  if (look_.forceResetPosX) around.moveLeft((width() - around.width()) / 2);
  area = around;
  // With nothing left to press, a step that cannot be closed would hold the screen for good.
  canClosePage = look_.canClosePage || !around.intersects(boundingRect());
}

void OnBoardingCanvas::OnSideClicked() {
  engine::log::Info(engine::Format("On Side Clicked, onBoardingType: {0} , can close page: {1}", look_.typeName,
                                   *canClosePage ? "True" : "False"));
  if (canClosePage) SetActive(false);
}

}  // namespace overlays
