#include "app/app.h"

#include "app/debug/debug_panel.h"
#include "app/sheets/sheets.h"
#include "app/startup/wiring.h"
#include "engine/scene/scene.h"

namespace app {

void Start() {
  InstallSheets();
  ConnectFloors();
  DebugPanel::Install();
  engine::Instantiate("App/InternetConnectionPanelView", engine::Layer::Cover);
  engine::Instantiate("App/InitManagerView", engine::Layer::Loading);
}

}  // namespace app
