#pragma once

#include <QtQml/qqml.h>

#include <QObject>

namespace ui {

class Markup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // As styled text, with a closing tick drawn as an icon of that size. All else shows as written: it may be a name.
  Q_INVOKABLE static QString styled(const QString& text, qreal size);
};

}  // namespace ui
