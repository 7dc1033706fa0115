#pragma once

#include <QtQml/qqml.h>

#include "engine/core/properties.h"

namespace engine {

// What a scene must have drawn once before it is shown, where drawing it all in its first frame would stall: the
// shaders of a 3D scene, pictures drawn into textures. A SceneLoad draws the scene, still asleep, under the screens
// before it, and counts `step` from 0 to `parts - 1`, one part a frame; the template binds to it what each part adds
// or shows alone. Otherwise, and afterwards, `step` is -1 and the template is as authored.
class WarmUp : public QObject {
  Q_OBJECT
  QML_ELEMENT
  TUNED(int, parts, 0)
  SHOWN(int, step, -1)

 public:
  using QObject::QObject;
};

}  // namespace engine
