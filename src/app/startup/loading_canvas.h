#pragma once

#include "app/startup/loading_controller_ui.h"
#include "engine/input/input.h"

namespace app {

// The loading screen, with three pages that slide by themselves or by a swipe.
class LoadingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, pageIndex)
  // The pages out of view wait until the first frame is up: it need not draw them.
  SHOWN(bool, showsEveryPage)
  AUTHORED(app::LoadingControllerUI*, loadingController)
  AUTHORED(QQuickItem*, scrollView)
  TUNED(float, inspectionTime, 2.5f)
  TUNED(float, animTime, 0.5f)
  TUNED(float, countDownFingerPressed, 4)

 protected:
  void OnEnabled() override;

 private:
  engine::Routine PagePassAnim(float delay);
  engine::Routine ShowEveryPage();
  void OnTouch(engine::input::Touch touch);
  void SlideTo(int page, float seconds);
  qreal ScrollPosition() const { return scrollView->property("contentX").toReal(); }

  engine::Routine pageRoutine_;
  qreal sliderValueStart_ = 0;
};

}  // namespace app
