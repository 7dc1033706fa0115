#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace hub {

// Contact, sharing and the social links. No page opens it yet.
class PlatformSettingsCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, contactButton)
  AUTHORED(ui::Button*, shareButton)
  AUTHORED(ui::Button*, restorePurchaseButton)
  AUTHORED(ui::Button*, instagramButton)
  AUTHORED(ui::Button*, twitterButton)
  AUTHORED(ui::Button*, discordButton)

 public:
  engine::Event<> OnRestorePurchase;

 protected:
  void OnCreated() override;
};

}  // namespace hub
