/*
 * Declares the task elements for the exchange steps, each a GenericTask with its own buttons,
 * flags and claim events. The SHOWN flags tell QML which hint, button or field position to
 * display, and the handlers in the source file set them.
 */
#pragma once

#include "campaigns/elements/generic_task.h"
#include "ui/controls/text_field.h"

namespace campaigns {

// The steps of the exchange's chain after the first game, in their order.

class OkxVerifyTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isSignUpPressed)

 protected:
  void OnActivated() override;
  void OnProduceButtonClick() override;
  void SendTaskClaimEvent() override;
};

// Offers two ways on: the produce button to sign up, and a second button for those who already
// have an account.
class BinanceVerifyTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isSignUpPressed)
  SHOWN(bool, wantsProduceHint)
  SHOWN(bool, wantsOpenHint)
  AUTHORED(ui::Button*, alreadyUserButton)

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnProduceButtonClick() override;
  void SendTaskClaimEvent() override;

 private:
  void OnAlreadyUserButtonClick();
  void EndHints();
};

class BinanceIdLinkTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT
  // Clear of the on-screen keyboard.
  SHOWN(bool, isFieldRaised)
  AUTHORED(ui::TextField*, payIdField)
  AUTHORED(ui::Button*, getPayIdButton)

 protected:
  void OnCreated() override;
  void OnProduceButtonClick() override { Link(payIdField->Text()); }
  void SendTaskClaimEvent() override;

 private:
  // Sends the id to the backend and, on success, makes the task claimable in place.
  engine::Task<> Link(QString payId);
};

class BinanceFirstTradeTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsStatusButton)
  AUTHORED(ui::Button*, statusButton)

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnProduceButtonClick() override;
  // Called both after a successful transfer and on later presses, so the two open the same
  // address.
  void OpenRelevantUrl() override;
  void SendTaskClaimEvent() override;

 private:
  // Blocks input while the payment is made and opens the task's address only if it succeeds.
  engine::Task<> Transfer();
};

}  // namespace campaigns
