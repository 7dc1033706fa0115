#include "app/startup/app_update_canvas.h"

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"

namespace app {

void AppUpdateCanvas::OnCreated() {
  updateButton->OnClick.Listen(this, [] { engine::OpenLink(engine::Setting<QString>("/services/storePageLink")); });
  if (isForced) return;
  for (ui::Button* button : {closeButton, backCloseButton})
    button->OnClick.Listen(this, [this] { engine::Destroy(this); });
}

}  // namespace app
