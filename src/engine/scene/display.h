#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

#include "engine/core/properties.h"

namespace engine {

// What templates need to know to draw pictures sharply.
class Display : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Pixels to a canvas unit, rounded up to a step so that resizing the window seldom redraws the art.
  SHOWN(qreal, pixelScale, 1)
  // Canvas units to a font's pixels, on the same steps: Qt adds the device's ratio to glyphs by itself.
  SHOWN(qreal, textScale, 1)

 public:
  Display();

  // Rounded up, and never empty: to an Image an empty size means the picture's own.
  Q_INVOKABLE static QSize pixels(qreal width, qreal height);
  // The address of a picture's shape, filled with one colour.
  Q_INVOKABLE static QUrl tinted(const QUrl& picture, const QColor& colour);
};

class TintProvider : public QQuickImageProvider {
 public:
  static constexpr const char* NAME = "tint";

  TintProvider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace engine
