/*
 * Adjusts single properties of Qt Quick items and returns the same item, so that calls can be
 * chained. The position setters read the present centre, replace one coordinate and write it back,
 * which leaves the other axis alone. None of them tests its pointer, so the caller must pass a
 * live item.
 */
#include "foundation/extensions/item_extensions.h"

#include <QColor>

namespace foundation {

QQuickItem* SetAlpha(QQuickItem* item, qreal alpha) {
  if (auto colour = item->property("color").value<QColor>(); colour.isValid()) {
    colour.setAlphaF(static_cast<float>(qBound(0.0, alpha, 1.0)));
    // The property was read as a copy, so the changed colour has to be written back.
    item->setProperty("color", colour);
  } else {
    item->setOpacity(alpha);
  }
  return item;
}

QQuickItem* SetImageWidth(QQuickItem* image, qreal width) {
  image->setWidth(width);
  return image;
}

QSizeF ReturnSpriteSizeDelta(QSize spritePixels, qreal pixelsPerUnit) {
  // 200 by 100 pixels at 50 per unit give 4 by 2. A density of zero or less gives an empty size
  // instead of a division by zero.
  return pixelsPerUnit > 0 ? QSizeF(spritePixels) / pixelsPerUnit : QSizeF(0, 0);
}

QQuickItem* SetMoneyWithDollarIcon(QQuickItem* text, const QString& amount) {
  text->setProperty("text", QString('$' + amount));
  return text;
}

QQuickItem* SetPositionX(QQuickItem* item, qreal x) {
  engine::SetCanvasCentre(item, {x, engine::CanvasCentre(item).y()});
  return item;
}

QQuickItem* SetPositionY(QQuickItem* item, qreal y) {
  engine::SetCanvasCentre(item, {engine::CanvasCentre(item).x(), y});
  return item;
}

QQuickItem* SetPositionZ(QQuickItem* item, qreal z) {
  // Depths add up along the chain of parents, so theirs are taken off first: for 10 under parents
  // at 2 and 3, the item itself gets 5.
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) z -= above->z();
  return SetLocalPositionZ(item, z);
}

QQuickItem* SetLocalPositionX(QQuickItem* item, qreal x) {
  engine::SetCentre(item, {x, engine::Centre(item).y()});
  return item;
}

QQuickItem* SetLocalPositionY(QQuickItem* item, qreal y) {
  engine::SetCentre(item, {engine::Centre(item).x(), y});
  return item;
}

QQuickItem* SetLocalPositionZ(QQuickItem* item, qreal z) {
  item->setZ(z);
  return item;
}

QQuickItem* SetScaleX(QQuickItem* item, qreal scale) {
  engine::AxisScale::Of(item).SetX(scale);
  return item;
}

QQuickItem* SetScaleY(QQuickItem* item, qreal scale) {
  engine::AxisScale::Of(item).SetY(scale);
  return item;
}

}  // namespace foundation
