#pragma once

#include "ui/controls/button.h"
#include "ui/controls/text_field.h"

namespace hub {

// The player's picture, name and linked address.
class ProfileCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, avatarIcon)
  SHOWN(bool, isVerified)
  SHOWN(QString, mail)  // empty until an account is linked
  AUTHORED(ui::Button*, avatarButton)
  AUTHORED(ui::Button*, backButton)
  AUTHORED(ui::TextField*, displayNameInputField)

 public:
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }

 protected:
  void OnCreated() override;

 private:
  void ShowAvatar();
  void ShowDisplayName();
  engine::Task<> SaveDisplayName(QString name);
  void OnDisplayNameSaved();
};

}  // namespace hub
