#pragma once

#include <QtQml/qqml.h>
#include <QtQuick3D/QQuick3DGeometry>

namespace cube {

// A cube of side 1 with soft edges. Each face shows the whole texture.
class RoundedCube : public QQuick3DGeometry {
  Q_OBJECT
  QML_ELEMENT

 public:
  RoundedCube();
};

}  // namespace cube
