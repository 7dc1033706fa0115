/*
 * Wires the settings buttons once, at creation: mail, sharing and social links act directly, while
 * a restore is only raised as an event for others to handle.
 */
#include "hub/chrome/platform_settings_canvas.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "foundation/services/share.h"

namespace hub {

void PlatformSettingsCanvas::OnCreated() {
  contactButton->OnClick.Listen(this, [] {
    engine::OpenSupportMail({}, {});
    engine::log::Info("Contact Button clicked");
  });
  shareButton->OnClick.Listen(this, [] { foundation::Share::ShareGameLink(); });
  restorePurchaseButton->OnClick.Listen(this, [this] { OnRestorePurchase.Raise(); });
  restorePurchaseButton->SetActive(false);

  const auto link = [this](ui::Button* button, const char* setting) {
    // The address is looked up at the click, not here. The handler keeps only the pointer, so the
    // setting must be a string literal.
    button->OnClick.Listen(this, [setting] { engine::OpenLink(engine::Setting<QString>(setting)); });
  };
  link(instagramButton, "/hub/instagram");
  link(twitterButton, "/hub/twitter");
  link(discordButton, "/hub/discord");
}

}  // namespace hub
