/*
 * Places a QQuickItem from anchors, a pivot, an offset and a size difference, all with y up, and
 * converts the result to Qt's top-left coordinates. Anchored position and size delta are not
 * stored but worked out from the item's geometry and the remembered parent size. A change
 * therefore reads them under the old values, updates the field and calls Place to write the
 * geometry anew. Signals from the item and its parent start the same cycle when the parent is
 * resized, and tweens go through the same setters as Qt properties.
 */
#include "foundation/extensions/rect_transform.h"

#include "engine/tween/tweens.h"

namespace foundation {
namespace {

using Anchors = std::pair<QPointF, QPointF>;

// In the order of AnchorPresets, whose first nine are also the pivots.
constexpr Anchors PRESETS[] = {
    {{0, 1}, {0, 1}},     {{0.5, 1}, {0.5, 1}},     {{1, 1}, {1, 1}},      // top
    {{0, 0.5}, {0, 0.5}}, {{0.5, 0.5}, {0.5, 0.5}}, {{1, 0.5}, {1, 0.5}},  // middle
    {{0, 0}, {0, 0}},     {{0.5, 0}, {0.5, 0}},     {{1, 0}, {1, 0}},      // bottom
    {{0, 0}, {0, 0}},                                                      // BottomStretch
    {{0, 0}, {0, 1}},     {{1, 0}, {1, 1}},         {{0.5, 0}, {0.5, 1}},  // stretched upright
    {{0, 1}, {1, 1}},     {{0, 0.5}, {1, 0.5}},     {{0, 0}, {1, 0}},      // stretched across
    {{0, 0}, {1, 1}},
};

Anchors AnchorsOf(AnchorPresets preset) {
  const auto index = static_cast<std::size_t>(preset);
  // A negative value turns into a huge index, so this one comparison refuses it too. The fallback
  // puts both anchors at the lower left.
  return index < std::size(PRESETS) ? PRESETS[index] : Anchors();
}

QPointF PivotOf(PivotPresets preset) {
  // A point preset has two equal anchors, so the first one serves as the pivot.
  return preset <= PivotPresets::BottomRight ? AnchorsOf(static_cast<AnchorPresets>(preset)).first : QPointF();
}

QPointF Times(QPointF a, QPointF b) { return {a.x() * b.x(), a.y() * b.y()}; }

QPointF SizeOf(const QQuickItem* item) { return item ? QPointF(item->width(), item->height()) : QPointF(); }

// Qt turns and scales an item about one of nine points, numbered in rows from the top left.
QQuickItem::TransformOrigin OriginNearest(QPointF pivot) {
  // Each fraction becomes 0, 1 or 2, and y is flipped because the rows count downwards: the pivot
  // (1, 0) gives 3 * 2 + 2 = 8, the bottom right.
  const auto third = [](qreal fraction) { return qBound(0, qRound(fraction * 2), 2); };
  return static_cast<QQuickItem::TransformOrigin>(3 * third(1 - pivot.y()) + third(pivot.x()));
}

}  // namespace

// The item is the QObject parent and deletes this object along with itself, so item_ needs no
// guard.
RectTransform::RectTransform(QQuickItem* item) : QObject(item), item_(item) {
  connect(item, &QQuickItem::parentChanged, this, &RectTransform::FollowParent);
  FollowParent();
}

RectTransform& RectTransform::Of(QQuickItem* item) {
  // Only direct children are searched, since a deeper search could find the RectTransform of an
  // item below.
  auto* rect = item->findChild<RectTransform*>(QString(), Qt::FindDirectChildrenOnly);
  return rect ? *rect : *new RectTransform(item);
}

QPointF RectTransform::AnchorSpan() const { return Times(anchorMax_ - anchorMin_, parentSize_); }

// In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a pivot of 0.5 puts the point at 50
// + 50 = 100.
QPointF RectTransform::AnchorPoint() const { return Times(anchorMin_, parentSize_) + Times(pivot_, AnchorSpan()); }

QPointF RectTransform::AnchoredPosition() const {
  // Qt's y runs down to the top edge. In a parent 100 high, an item at y 10 with height 20 has its
  // lower edge at 70.
  const QPointF lowerLeft(item_->x(), parentSize_.y() - item_->y() - item_->height());
  return lowerLeft + Times(pivot_, SizeOf(item_)) - AnchorPoint();
}

QPointF RectTransform::SizeDelta() const { return SizeOf(item_) - AnchorSpan(); }

// The inverse of AnchoredPosition and SizeDelta: with nothing changed between reading and placing,
// the item stays where it is. The size comes first, because the corner lies a pivot's fraction of
// it away.
void RectTransform::Place(QPointF anchoredPosition, QPointF sizeDelta) {
  const QPointF size = AnchorSpan() + sizeDelta;
  const QPointF lowerLeft = AnchorPoint() + anchoredPosition - Times(pivot_, size);
  item_->setSize({size.x(), size.y()});
  item_->setPosition({lowerLeft.x(), parentSize_.y() - lowerLeft.y() - size.y()});
}

void RectTransform::SetAnchorMinAndMax(QPointF min, QPointF max) {
  // Both depend on the anchors and must be read before these change. Read afterwards, they would
  // describe the item where it already stands, and Place would not move it.
  const QPointF position = AnchoredPosition();
  const QPointF sizeDelta = SizeDelta();
  anchorMin_ = min;
  anchorMax_ = max;
  Place(position, sizeDelta);
}

void RectTransform::SetPivotPoint(QPointF pivot) {
  // Only the position depends on the pivot, so the size delta needs no saving here.
  const QPointF position = AnchoredPosition();
  pivot_ = pivot;
  item_->setTransformOrigin(OriginNearest(pivot));
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMinAndMax(QPointF offsetMin, QPointF offsetMax) {
  const QPointF sizeDelta = offsetMax - offsetMin;
  // Offsets of 10 and -10 give a size delta of -20 and, with a pivot of 0.5, a position of 0: a
  // margin of 10 on either side of the anchors' box.
  Place(offsetMin + Times(pivot_, sizeDelta), sizeDelta);
}

void RectTransform::SetAnchor(AnchorPresets preset, qreal offsetX, qreal offsetY) {
  SetAnchorMinAndMax(AnchorsOf(preset));
  SetAnchoredPosition({offsetX, offsetY});
}

engine::Tween RectTransform::SetAnchor(AnchorPresets preset, qreal offsetX, qreal offsetY, float duration,
                                       const QEasingCurve& ease) {
  const auto [min, max] = AnchorsOf(preset);
  // Each tween writes through a setter that keeps the other values, so the three do not undo one
  // another.
  engine::tween::Property(this, "anchorMin", min, duration).Ease(ease);
  engine::tween::Property(this, "anchorMax", max, duration).Ease(ease);
  return engine::tween::Property(this, "anchoredPosition", QPointF(offsetX, offsetY), duration).Ease(ease);
}

void RectTransform::SetPivot(PivotPresets preset) { SetPivotPoint(PivotOf(preset)); }

engine::Tween RectTransform::SetPivot(PivotPresets preset, float duration, const QEasingCurve& ease) {
  return engine::tween::Property(this, "pivot", PivotOf(preset), duration).Ease(ease);
}

void RectTransform::FollowParent() {
  // Without this, resizing the former parent would still move the item.
  if (parentItem_) disconnect(parentItem_, nullptr, this, nullptr);
  parentItem_ = item_->parentItem();
  // The item is not placed again here: it keeps its geometry, and its anchored position is from
  // now on read against the new parent.
  parentSize_ = SizeOf(parentItem_);
  if (!parentItem_) return;
  connect(parentItem_, &QQuickItem::widthChanged, this, &RectTransform::FollowParentSize);
  connect(parentItem_, &QQuickItem::heightChanged, this, &RectTransform::FollowParentSize);
}

void RectTransform::FollowParentSize() {
  // parentSize_ still holds the old size, so these describe the item before the resize. A
  // stretched item with a delta of -20 then goes from 180 to 280 when its parent grows from 200 to
  // 300.
  const QPointF position = AnchoredPosition();
  const QPointF sizeDelta = SizeDelta();
  parentSize_ = SizeOf(parentItem_);
  Place(position, sizeDelta);
}

}  // namespace foundation
