#pragma once

#include <QtQml/qqml.h>

#include <QImage>
#include <QQuickPaintedItem>

#include "engine/core/properties.h"

namespace engine {

// Shows pixels that are held in memory: a downloaded picture, a cover being scratched off.
class Bitmap : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, hasImage)
  TUNED(Qt::AspectRatioMode, aspect, Qt::KeepAspectRatio)
  TUNED(qreal, radius)

 public:
  const QImage& Image() const { return image_; }
  void SetImage(QImage image);
  // The size at which a picture of this size fills the item on the screen: never larger than its own, and its own
  // while the item has no size.
  QSize PixelsFor(QSize picture) const;

  void paint(QPainter* painter) override;

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void FitTexture();

  QImage image_;
};

}  // namespace engine
