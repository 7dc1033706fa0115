#include "app/app.h"

#include "app/debug/debug_panel.h"
#include "app/sheets/sheets.h"
#include "app/startup/wiring.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace app {
namespace {

// Its first check is seconds away, so the first frame need not wait for it to be made.
engine::Task<> AddConnectionPanel() {
  co_await engine::AfterFirstFrame();
  engine::Instantiate("App/InternetConnectionPanelView", engine::Layer::Cover);
}

}  // namespace

void Start() {
  InstallSheets();
  ConnectFloors();
  DebugPanel::Install();
  AddConnectionPanel();
  engine::Instantiate("App/InitManagerView", engine::Layer::Loading);
}

}  // namespace app
