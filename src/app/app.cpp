#include "app/app.h"

#include "engine/scene/scene.h"

namespace app {

void Start() { engine::Instantiate("Ui/Backdrop", engine::Layer::Hub); }

}  // namespace app
