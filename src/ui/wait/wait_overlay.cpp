/*
 * Holds one overlay per run, loaded at the first call that wants it and afterwards only shown or
 * hidden.
 */
#include "ui/wait/wait_overlay.h"

#include "engine/scene/scene.h"

namespace ui::Loading {
namespace {

constexpr const char* LOADING_CANVAS_TEMPLATE_NAME = "Ui/WaitOverlay";

struct State {
  QPointer<QQuickItem> canvas;
  bool isLoading = false;
  bool isWanted = false;
};

engine::Task<> LoadAndInitializeCanvas() {
  State& state = engine::PerRun<State>();
  state.isLoading = true;
  QQmlComponent* source = co_await engine::LoadTemplate(LOADING_CANVAS_TEMPLATE_NAME);
  state.isLoading = false;
  // The wish is read after the load, so a call made meanwhile decides whether the overlay starts
  // visible.
  state.canvas = engine::Instantiate(source, engine::LayerItem(engine::Layer::Wait), {{"visible", state.isWanted}});
}

void Want(bool isWanted) {
  State& state = engine::PerRun<State>();
  state.isWanted = isWanted;
  // Null until the first load ends, and again if the overlay is destroyed.
  if (state.canvas) {
    state.canvas->setVisible(isWanted);
  } else if (isWanted && !state.isLoading) {
    LoadAndInitializeCanvas();
  }
}

}  // namespace

void LoadingCanvas::Activate() { Want(true); }

void LoadingCanvas::Deactivate() { Want(false); }

}  // namespace ui::Loading
