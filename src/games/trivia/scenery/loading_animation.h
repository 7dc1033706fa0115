/*
 * Runs a loading sign with two authored animations: a pulse while it is up, and a fade-out after
 * which it is hidden. Activating and deactivating may overlap, so each first stops the animation
 * the other one started.
 */
#pragma once

#include <QEasingCurve>

#include "engine/scene/component.h"

namespace trivia {

class LoadingAnimation : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // Each circle's fade, in milliseconds for the template's animations.
  SHOWN(int, loadingFadeTime, static_cast<int>(LoadingFadeTime * 1000))
  SHOWN(QEasingCurve::Type, loadingFadeInEase, LoadingFadeInEase)
  SHOWN(QEasingCurve::Type, loadingFadeOutEase, LoadingFadeOutEase)
  AUTHORED(QObject*, pulse)
  AUTHORED(QObject*, fadeOut)

 public:
  static constexpr float LoadingFadeTime = 0.36f;
  static constexpr QEasingCurve::Type LoadingFadeInEase = QEasingCurve::OutCubic;
  static constexpr QEasingCurve::Type LoadingFadeOutEase = QEasingCurve::InCubic;

  void ActivateLoading() {
    // A DeactivateLoading still waiting for its fade would otherwise hide the sign just turned on
    // again.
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
