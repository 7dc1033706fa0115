#include "engine/scene/bitmap.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {

void Bitmap::SetImage(QImage image) {
  image_ = std::move(image);
  hasImage = !image_.isNull();
  update();
}

QSize Bitmap::PixelsFor(QSize picture) const {
  if (picture.isEmpty() || !window()) return picture;
  const QSizeF shown = size() * Stage::Current().Canvas()->scale() * window()->devicePixelRatio();
  const qreal across = std::min(1.0, shown.width() / picture.width());
  const qreal down = std::min(1.0, shown.height() / picture.height());
  const auto scaled = [&](qreal x, qreal y) {
    return QSize(qCeil(picture.width() * x), qCeil(picture.height() * y)).expandedTo({1, 1});
  };
  if (across <= 0 && down <= 0) return picture;
  // An item that waits for its picture to give it a height is known by its width alone.
  if (across <= 0 || down <= 0) return scaled(std::max(across, down), std::max(across, down));
  if (aspect == Qt::IgnoreAspectRatio) return scaled(across, down);
  const qreal scale = aspect == Qt::KeepAspectRatioByExpanding ? std::max(across, down) : std::min(across, down);
  return scaled(scale, scale);
}

void Bitmap::componentComplete() {
  QQuickPaintedItem::componentComplete();
  connect(&Stage::Current(), &Stage::CanvasFitted, this, &Bitmap::FitTexture);
  FitTexture();
}

void Bitmap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  FitTexture();
}

// Painted at the pixels it covers on the screen (Qt adds the device's ratio), not at its size in canvas units, which
// is twice as wide on a window of 540: the picture is never sharper than that, and the texture is a quarter the size.
void Bitmap::FitTexture() {
  const qreal scale = Stage::Current().Canvas()->scale();
  setTextureSize(QSize(qCeil(width() * scale), qCeil(height() * scale)).expandedTo({1, 1}));
}

void Bitmap::paint(QPainter* painter) {
  if (image_.isNull()) return;
  QRectF place({}, QSizeF(image_.size()).scaled(size(), aspect));
  place.moveCenter(boundingRect().center());

  // A brush rather than a clip, which would leave the corners jagged.
  QBrush brush(image_);
  brush.setTransform(QTransform::fromTranslate(place.x(), place.y())
                         .scale(place.width() / image_.width(), place.height() / image_.height()));
  painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawRoundedRect(place & boundingRect(), radius, radius);
}

}  // namespace engine
