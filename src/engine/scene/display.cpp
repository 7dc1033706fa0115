/*
 * Gives templates two stepped scales, refreshed whenever the stage refits its canvas, and
 * recoloured pictures. An address built by tinted reaches TintProvider as an id, which it splits
 * back into colour and path.
 */
#include "engine/scene/display.h"

#include <QImageReader>
#include <QPainter>
#include <QtMath>
#include <cmath>

#include "engine/scene/stage.h"

namespace engine {

Display::Display() {
  const auto refresh = [this] {
    constexpr qreal STEP = 0.25;
    const Stage& stage = Stage::Current();
    // With a canvas scale of 1.1 and a device ratio of 2, 2.2 / 0.25 = 8.8 rounds up to 9 steps,
    // so 2.25.
    pixelScale = std::ceil(stage.Canvas()->scale() * stage.devicePixelRatio() / STEP) * STEP;
    textScale = std::ceil(stage.Canvas()->scale() / STEP) * STEP;
  };
  refresh();
  connect(&Stage::Current(), &Stage::CanvasFitted, this, refresh);
}

QSize Display::pixels(qreal width, qreal height) { return QSize(qCeil(width), qCeil(height)).expandedTo({1, 1}); }

QUrl Display::tinted(const QUrl& picture, const QColor& colour) {
  if (picture.isEmpty()) return {};
  // The closing ".tint" keeps Qt from taking it for an SVG file that it should scale by itself.
  return QUrl(
      QString("image://%1/%2%3.tint").arg(TintProvider::NAME, colour.name(QColor::HexArgb).mid(1), picture.path()));
}

QImage TintProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  constexpr int COLOUR_DIGITS = 8;
  // The id ff102030/hub/star.svg.tint loses its eight digits and its last dotted part, leaving
  // :/hub/star.svg.
  QImageReader reader(':' + id.mid(COLOUR_DIGITS).section('.', 0, -2));
  if (!requestedSize.isEmpty()) reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
  QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  *size = image.size();
  if (image.isNull()) return image;

  QPainter painter(&image);
  // SourceIn keeps the picture's alpha and replaces its colours.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), QColor('#' + id.left(COLOUR_DIGITS)));
  painter.end();
  return image;
}

}  // namespace engine
