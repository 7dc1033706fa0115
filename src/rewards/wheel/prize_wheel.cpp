/*
 * Runs one spin from start to answer: input goes off, the canvas is found or loaded, the backend
 * picks the prize, and the canvas animates it. The canvas is held in per-run state and hidden
 * after a spin, so later spins reuse it. Refused and won spins meet in the same closing steps,
 * where the callback comes before input returns.
 */
#include "rewards/wheel/prize_wheel.h"

#include "backend/api/zinto_client_api.h"
#include "engine/scene/scene.h"
#include "platform/platform_manager.h"
#include "rewards/wheel/prize_wheel_canvas.h"
#include "ui/wait/wait_overlay.h"

namespace rewards {
namespace {

using backend::ZintoClientApi;
using ui::Loading::LoadingCanvas;

struct State {
  QPointer<PrizeWheelCanvas> canvas;
};

// The amount won, once it has been shown.
engine::Task<std::optional<float>> Spin(PrizeWheelCanvas& canvas, backend::PrizeWheelPlacementId placementId) {
  canvas.ActivateCanvas();
  LoadingCanvas::Activate();
  const auto result = co_await ZintoClientApi::SpinPrizeWheel({placementId});
  if (!result || !result->PrizeWheelElements || result->PrizeWheelElements->empty()) {
    LoadingCanvas::Deactivate();
    co_return std::nullopt;
  }

  // Not awaited, though the canvas later subtracts the prize from the wallet's balance and so
  // counts on a wallet that already includes it.
  ZintoClientApi::GetUserWallet();
  co_await engine::RealSeconds(0.15f);
  LoadingCanvas::Deactivate();
  co_await canvas.SpinPrizeWheel(*result->PrizeWheelElements);
  co_return result->PrizeWheelElements->front().RewardAmount;
}

}  // namespace

engine::Task<> PrizeWheel::SpinPrizeWheel(backend::PrizeWheelPlacementId placementId,
                                          engine::Callback<bool, float> onAnimationEnd) {
  platform::PlatformManager::SetEventSystem(false);
  QPointer<PrizeWheelCanvas>& canvas = engine::PerRun<State>().canvas;
  if (!canvas) {
    QQmlComponent* source = co_await engine::LoadTemplate("Rewards/PrizeWheelCanvasView");
    // Checked again, since another call may have set the canvas while this one waited for the
    // template.
    if (!canvas) canvas = engine::Instantiate<PrizeWheelCanvas>(source, engine::LayerItem(engine::Layer::GameOverlay));
  }

  std::optional<float> won;
  if (canvas) won = co_await Spin(*canvas, placementId);
  // Also reached with no canvas at all, which the caller sees as (false, 0).
  onAnimationEnd(won.has_value(), won.value_or(0));
  platform::PlatformManager::SetEventSystem(true);
  if (canvas) canvas->SetActive(false);
}

}  // namespace rewards
