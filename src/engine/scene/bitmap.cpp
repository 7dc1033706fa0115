#include "engine/scene/bitmap.h"

#include <QPainter>

namespace engine {

void Bitmap::SetImage(QImage image) {
  image_ = std::move(image);
  hasImage = !image_.isNull();
  update();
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
