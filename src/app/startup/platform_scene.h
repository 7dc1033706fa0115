#pragma once

#include "app/pages/ui_manager.h"

namespace app {

// The root of the hub: it readies the games, the tournaments and the pages, and tells start-up when that is done.
class PlatformScene : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(app::UiManager*, uiManager)

 protected:
  void OnStarted() override { Initialize(); }

 private:
  engine::Task<> Initialize();
  void OnPlatformInitializeCompleted();
  void OnPlatformSceneActivatedDone();
};

}  // namespace app
