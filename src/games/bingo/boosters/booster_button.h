#pragma once

#include "platform/boosters/base_booster_button.h"

namespace bingo {

// The one booster button. Its manager drives it: a press goes to the manager, never to the tier table's callback.
class BoosterButton : public platform::BaseBoosterButton {
  Q_OBJECT
  QML_ELEMENT
  // The drawn tier's picture; empty for the empty button.
  SHOWN(QUrl, icon)
  SHOWN(bool, isFeePanelShown)
  SHOWN(bool, isFeePanelDeactivated)

 public:
  // `data` is the charged booster's, `iconData` the drawn tier's.
  void ArrangeButtonLook(platform::BoosterData* data, float usageFee, bool isActive,
                         const platform::BoosterData* iconData);
  void SetButtonDefault(float usageFee);
  void EnableBoosterFeePanel();
  void EnableBoosterFeePanelDeactivated();
  void DisableBoosterFeePanel() { isFeePanelShown = false; }

  // The tier table has no say over this button.
  void Initialize(platform::BaseBoosterManager*, const backend::BoosterTypeData&,
                  engine::Callback<platform::BoosterData*>) override {}

 protected:
  void OnCreated() override { ui::Button::OnCreated(); }
};

}  // namespace bingo
