/*
 * Declares the campaign popups: one that claims a task, one that reminds of a campaign, and a
 * discount calculator. The popup manager shows them by type, and their protected Open does the
 * work each time.
 */
#pragma once

#include "engine/scene/bitmap.h"
#include "overlays/popups/popup.h"
#include "ui/controls/button.h"
#include "ui/controls/text_field.h"

namespace campaigns {

class ClaimTaskPopup : public overlays::IPopup {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isClaimSent)
  AUTHORED(QObject*, opening)
  AUTHORED(ui::Button*, claimButton)
  AUTHORED(ui::Button*, fadeButton)
  AUTHORED(ui::Button*, closeButton)

 protected:
  engine::Routine Open() override;
};

// Travels with the popup request as a shared pointer to its base, and ReminderPopup asks for it
// back by this type.
struct ReminderPopupCustomParams : overlays::ICustomPopupParameters {
  explicit ReminderPopupCustomParams(QString name) : campaignName(std::move(name)) {}

  QString campaignName;
};

class ReminderPopup : public overlays::IPopup {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QObject*, opening)
  AUTHORED(ui::Button*, goButton)
  AUTHORED(ui::Button*, closeButton)

 protected:
  engine::Routine Open() override;
};

// The bank's calculator: a discount of as many percent as the player has years.
class ZiveDuvodEarnAsAgePopup : public overlays::IPopup {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, canCalculate)
  // 0 until it has been calculated.
  SHOWN(int, discount)
  AUTHORED(QObject*, opening)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, calculateButton)
  AUTHORED(ui::Button*, goButton)
  AUTHORED(ui::TextField*, ageInputField)
  AUTHORED(ui::TextField*, spendingInputField)
  AUTHORED(engine::Bitmap*, campaignIcon)

 public:
  // Static and without side effects, so it needs no popup. It returns 0 for an age under 18 or for
  // spending of 0 or less; the upper age limit is checked in CheckCalculateButton.
  static int ReturnDiscountAmount(int age, int spending);

 protected:
  engine::Routine Open() override;

 private:
  void CheckCalculateButton();
  void CalculateButtonAction();
  engine::Task<> GoButtonAction();
  engine::Task<> SetCampaignIcon();

  // Both hold what CheckCalculateButton last read from the fields, not what is being typed at the
  // moment.
  int age_ = 0;
  int spending_ = 0;
};

}  // namespace campaigns
