#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <thread>

namespace cube {

// Qt Quick 3D turns each material into shaders in the frame that first draws it, and the shader compiler's first use
// builds its tables of built-in functions: tens of milliseconds in the frame of the scene's first model. Made with the
// scene, this builds them on a thread of its own, while the loading screen plays.
class ShaderCompilerWarmUp : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ShaderCompilerWarmUp(QObject* parent = nullptr);

 private:
  std::jthread worker_;
};

}  // namespace cube
