#pragma once

#include "app/startup/loading_canvas.h"
#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace app {

// The start-up: server token, version check, sign-in and services, while the hub is built behind the loading screen.
class InitManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(app::LoadingCanvas*, loadingCanvas)

 public:
  // How far start-up has come, in percent: the ring creeps up to it.
  static inline engine::Event<float> OnLoadingTargetProgressChanged;
  // The hub is ready, and the ring may run out.
  static inline engine::Event<> OnPlatformSceneInitialized;
  // The loading screen has gone.
  static inline engine::Event<> OnPlatformSceneActivated;

  // Ends the app, once the player has read whatever popup says why.
  static engine::Task<> OnInitializeFailed(foundation::InitFailureType failure);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  engine::Task<> FetchServerToken();
  engine::Routine Initialize();
  engine::Task<> SignIn();
  engine::Task<> StartServices();
  void OnSimulatedProgressDone();
};

}  // namespace app
