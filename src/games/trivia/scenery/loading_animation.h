#pragma once

#include "engine/scene/component.h"

namespace trivia {

class LoadingAnimation : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QObject*, pulse)
  AUTHORED(QObject*, fadeOut)

 public:
  void ActivateLoading() {
    StopAllRoutines();
    engine::StopAnimation(fadeOut);
    SetActive(true);
    StartLoadingAnimation();
  }

  // Endless; each round starts from three clear circles.
  void StartLoadingAnimation() { Play(pulse); }

  engine::Routine DeactivateLoading() {
    engine::StopAnimation(pulse);
    co_await Play(fadeOut);
    SetActive(false);
  }
};

}  // namespace trivia
