/*
 * Declares the task types that differ from the generic row or card by a few overrides, and inherit
 * their looks, texts and animations.
 */
#pragma once

#include "campaigns/elements/generic_task.h"

namespace campaigns {

class FirstGameTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnProduceButtonClick() override;
  void SendTaskClaimEvent() override;
};

class UnlockAllGamesTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnProduceButtonClick() override;
};

class GoogleSignUpTask : public campaigns::GenericTask {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnProduceButtonClick() override;

 private:
  // Gets the answer to the sign-in that OnProduceButtonClick started. On false the row only stops
  // being busy and can be pressed again.
  void OnGoogleAccountLink(bool isLinked);
};

// A bank's card, with a referral code to copy.
class ZiveDuvodAccountCreation : public campaigns::GenericSingleTask {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QString, referralCode)
  AUTHORED(ui::Button*, copyButton)
  AUTHORED(QObject*, copiedNote)

 protected:
  void OnCreated() override;
};

class ZiveDuvodEarnAsAgeTask : public campaigns::ZiveDuvodAccountCreation {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnProduceButtonClick() override;
};

}  // namespace campaigns
