#pragma once

#include "engine/scene/component.h"

namespace hub {

// A game's card art, brought to life: it springs in once, and then floats.
class GameCardAnimationController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QObject*, startAnimation)

 public:
  void OnCardClicked() { Play(startAnimation); }

 protected:
  void OnStarted() override { Play(startAnimation); }
};

}  // namespace hub
