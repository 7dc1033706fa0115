#pragma once

#include <QColor>

#include "audio/playback/sound_operation.h"
#include "engine/core/properties.h"
#include "engine/scene/component.h"
#include "games/wordsearch/rules/board_data.h"

namespace wordsearch {

// The streak circle and the board's time bar, with the smoke and the noises of a board that is running out.
class GameCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, streak, 1)
  SHOWN(QColor, streakEffectColor)
  SHOWN(int, starCount)
  SHOWN(float, fill, 1)
  SHOWN(int, smokeRate)
  AUTHORED(QObject*, streakRise)
  AUTHORED(QObject*, streakReset)
  AUTHORED(QObject*, streakSettle)  // the circle and the text at rest, at once
  AUTHORED(QQuickItem*, bar)

 public:
  // Shown afresh for a new game, whatever the last one left.
  void OnGameStart();
  void OnSessionTimeRateUpdated(float rate);
  void OnStreakChanged(int newStreak) { streak = newStreak; }
  // Shakes the bar, and starts the ticking unless it has begun.
  void WarnOfLowTime();
  void Calm();
  void SetBarShaking();
  void StopBarShaking();
  void StreakIncreaseEffect(int newStreak, const StreakScoreDifficulty& band);
  engine::Routine StreakResetEffect();

 protected:
  void OnDisabled() override { Calm(); }

 private:
  void SetTimeSmokeParticle(float timeBar);
  // Acts on a change alone.
  void ActivationOfTimeSmokeParticle(bool isActive);
  void SetTimeSmokeParticleEmission(float emission) { smokeRate = qRound(emission); }

  std::optional<audio::SoundOperation> steam_;
  std::optional<audio::SoundOperation> ticking_;
};

}  // namespace wordsearch
