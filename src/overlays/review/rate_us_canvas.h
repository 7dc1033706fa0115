#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "ui/controls/button.h"

namespace overlays {

enum class RateUsType { LowLevel = 1, MediumLevel, HighLevel };

// The prompt: three reactions, then an answer to the one that was picked. It destroys itself when it is closed.
class RateUsCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, reaction)  // a RateUsType; 0 until one is picked
  AUTHORED(ui::Button*, lowButton)
  AUTHORED(ui::Button*, mediumButton)
  AUTHORED(ui::Button*, highButton)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, rateUsOkButton)
  AUTHORED(QObject*, showAnswer)

 public:
  void ActivateCanvas(foundation::AppReviewSourceType source, engine::Callback<> onClosed);

 protected:
  void OnCreated() override;

 private:
  engine::Task<> Pick(RateUsType type, QString eventTypeString);
  void Close();

  engine::Callback<> onClosed_;
};

}  // namespace overlays
