#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/tween/tween.h"

namespace foundation {

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  BottomStretch,
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

// Places an item by anchors that can be set and tweened from C++, and keeps it there when its parent is resized. All
// is measured as authored offsets are, with y up. Anchors are fractions of the parent and the pivot a fraction of the
// item; both start at the centre. The item must not be anchored or laid out by its template.
class RectTransform : public QObject {
  Q_OBJECT
  Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin)
  Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax)
  Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivotPoint)
  Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)

 public:
  // Attached at first use.
  static RectTransform& Of(QQuickItem* item);

  QPointF AnchorMin() const { return anchorMin_; }
  QPointF AnchorMax() const { return anchorMax_; }
  QPointF Pivot() const { return pivot_; }
  // Of the pivot, from the same fraction of the anchors' box.
  QPointF AnchoredPosition() const;
  // By how much the item is larger than the anchors' box.
  QPointF SizeDelta() const;

  // Each keeps the rest of the above, so the item may move.
  void SetAnchorMinAndMax(QPointF min, QPointF max);
  void SetAnchorMinAndMax(const std::pair<QPointF, QPointF>& anchors) {
    SetAnchorMinAndMax(anchors.first, anchors.second);
  }
  void SetAnchorMin(QPointF min) { SetAnchorMinAndMax(min, anchorMax_); }
  void SetAnchorMax(QPointF max) { SetAnchorMinAndMax(anchorMin_, max); }
  void SetPivotPoint(QPointF pivot);
  void SetAnchoredPosition(QPointF position) { Place(position, SizeDelta()); }
  void SetAnchorPosX(qreal x) { SetAnchoredPosition({x, AnchoredPosition().y()}); }
  void SetAnchorPosY(qreal y) { SetAnchoredPosition({AnchoredPosition().x(), y}); }
  void SetSizeDeltaX(qreal x) { Place(AnchoredPosition(), {x, SizeDelta().y()}); }
  void SetSizeDeltaY(qreal y) { Place(AnchoredPosition(), {SizeDelta().x(), y}); }

  // The lower left and the upper right corner, each from its anchor.
  void SetOffsetMinAndMax(QPointF offsetMin, QPointF offsetMax);
  void ResetOffsetMinAndMax() { SetOffsetMinAndMax({}, {}); }

  // BottomStretch does not stretch: it is BottomLeft, as is any value that is no preset.
  void SetAnchor(AnchorPresets preset, qreal offsetX = 0, qreal offsetY = 0);
  // Gives the tween of the position.
  engine::Tween SetAnchor(AnchorPresets preset, qreal offsetX, qreal offsetY, float duration, const QEasingCurve& ease);
  void SetPivot(PivotPresets preset);
  engine::Tween SetPivot(PivotPresets preset, float duration, const QEasingCurve& ease);

 private:
  explicit RectTransform(QQuickItem* item);

  QPointF AnchorPoint() const;
  QPointF AnchorSpan() const;
  void Place(QPointF anchoredPosition, QPointF sizeDelta);
  void FollowParent();
  void FollowParentSize();

  QQuickItem* item_;
  QPointer<QQuickItem> parentItem_;
  QPointF parentSize_;  // when the item was last placed
  QPointF anchorMin_{0.5, 0.5};
  QPointF anchorMax_{0.5, 0.5};
  QPointF pivot_{0.5, 0.5};
};

}  // namespace foundation
