/*
 * Wires the update prompt's buttons when it is created.
 */
#include "app/startup/app_update_canvas.h"

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"

namespace app {

void AppUpdateCanvas::OnCreated() {
  updateButton->OnClick.Listen(this, &AppUpdateCanvas::UpdateButtonAction);
  // A forced prompt leaves here with both close buttons unwired. The flag is read only once, so it
  // must be set on creation.
  if (isForced) return;
  for (ui::Button* button : {closeButton, backCloseButton})
    button->OnClick.Listen(this, [this] { engine::Destroy(this); });
}

void AppUpdateCanvas::UpdateButtonAction() { engine::OpenLink(engine::Setting<QString>("/services/storePageLink")); }

}  // namespace app
