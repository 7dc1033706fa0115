/*
 * Switches the booster button between its looks: usable, unusable and empty. The fee panel has its
 * own flags, which the look methods leave alone, so a caller sets both.
 */
#include "games/bingo/boosters/booster_button.h"

#include "engine/text/number_text.h"

namespace bingo {

void BoosterButton::ArrangeButtonLook(platform::BoosterData* data, float usageFee, bool isActive,
                                      const platform::BoosterData* iconData) {
  SetBoosterData(data);
  fee = engine::NumberText(usageFee);
  // No icon data gives an empty icon. An inactive button takes the deactivated sprite, or the
  // activated one where the tier has no other.
  icon = !iconData                                                  ? QUrl()
         : isActive || iconData->deactivatedBoosterSprite.isEmpty() ? iconData->activatedBoosterSprite
                                                                    : iconData->deactivatedBoosterSprite;
  isActive ? SetButtonAsUsable() : SetButtonAsNonUsable();
}

void BoosterButton::SetButtonDefault(float usageFee) {
  SetButtonAsNonUsable();
  icon = QUrl();
  fee = engine::NumberText(usageFee);
}

void BoosterButton::EnableBoosterFeePanel() {
  isFeePanelDeactivated = false;
  isFeePanelShown = true;
}

void BoosterButton::EnableBoosterFeePanelDeactivated() {
  isFeePanelDeactivated = true;
  isFeePanelShown = true;
}

}  // namespace bingo
