#pragma once

#include "engine/scene/component.h"

namespace wallet {

// A strip of pages, each as wide as the canvas, that follows a drag and glides to the nearest page. Pages count from 1.
class ShopPageSwiper : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The share of the canvas that a drag must cover to turn the page.
  TUNED(float, percentThreshold, 0.2f)
  // The seconds of a glide.
  TUNED(float, easing, 0.3f)

 public:
  void Initialize(qreal canvasWidth, int totalPageCount, engine::Callback<int> onPageChange);
  void OnSwipeButtonClicked(bool isRight);

  // By how far the pointer is left of its press.
  Q_INVOKABLE void OnDrag(qreal offset);
  Q_INVOKABLE void OnEndDrag();

 protected:
  void OnEnabled() override;

 private:
  bool HasPage(int page) const { return page >= 1 && page <= totalPageCount_; }
  qreal TargetX() const;
  void OnPageChange(int change);
  engine::Routine Glide();

  qreal canvasWidth_ = 0;
  int totalPageCount_ = 0;
  int currentPage_ = 1;
  qreal dragOffset_ = 0;
  engine::Routine glide_;
  engine::Callback<int> onPageChange_;
};

}  // namespace wallet
