#pragma once

#include "ui/controls/button.h"

namespace trivia {

// Asks, after a clean run, whether to risk one more question.
class EndlessPopup : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isAsking)
  AUTHORED(ui::Button*, continueButton)
  AUTHORED(ui::Button*, quitButton)
  AUTHORED(QObject*, fadeIn)
  AUTHORED(QObject*, textIn)
  AUTHORED(QObject*, zoomAway)
  AUTHORED(QObject*, shrinkAway)

 public:
  // True to go on. Input is off afterwards, for the next screen to switch on.
  engine::Task<bool> ActivateEndlessModePopup();

 protected:
  void OnCreated() override;

 private:
  engine::Routine Close(bool goesOn);

  engine::Event<bool> onChosen_;
};

}  // namespace trivia
