#include "app/app.h"

#include "app/sheets/sheets.h"
#include "engine/scene/scene.h"

namespace app {

void Start() {
  InstallSheets();
  engine::Instantiate("Ui/Backdrop", engine::Layer::Hub);
}

}  // namespace app
