#pragma once

#include "engine/scene/component.h"

namespace app {

// The ring of the loading screen. It creeps up to whatever start-up has reached, and runs out once that is done.
class LoadingControllerUI : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(qreal, fill)
  SHOWN(int, percent)
  SHOWN(bool, isFirstLoading)

 public:
  void OnTargetProgressChanged(float target) { targetProgress_ = target; }
  void CompleteSimulatedProgress();

  engine::Event<> OnSimulatedProgressDone;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void Tick();

  float untickedSeconds_ = 0;
  float currentProgress_ = 0;
  float targetProgress_ = 0;
  bool isSimulatedProgressActive_ = true;
  bool isCompleted_ = false;
};

}  // namespace app
